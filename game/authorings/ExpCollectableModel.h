// One row of the experience drop table: the collectable template for enemies of one tier.
#pragma once

#include "engine/scene/TemplateRef.h"
#include "game/enums/ExpCollectableType.h"

namespace Velmora::Authorings {

struct ExpCollectableModel {
    Enums::ExpCollectableType Type = Enums::ExpCollectableType::None;
    Scenes::TemplateRef Template;
};

}  // namespace Velmora::Authorings
