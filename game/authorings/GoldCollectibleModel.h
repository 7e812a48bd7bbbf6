// One row of the gold drop table: the gold template for enemies of one tier and its drop chance,
// in percent.
#pragma once

#include "engine/scene/TemplateRef.h"
#include "game/enums/ExpCollectableType.h"

namespace Velmora::Authorings {

struct GoldCollectibleModel {
    Enums::ExpCollectableType Type = Enums::ExpCollectableType::None;
    Scenes::TemplateRef Template;
    float DropRate = 0.0f;
};

}  // namespace Velmora::Authorings
