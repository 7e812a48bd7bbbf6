// One row of the special drop table: a kind, its template and its weight relative to the other
// rows.
#pragma once

#include "engine/scene/TemplateRef.h"
#include "game/enums/UltiCollectableType.h"

namespace Velmora::Authorings {

struct UltiCollectableModel {
    Enums::UltiCollectableType Type{};
    Scenes::TemplateRef Template;
    float Probability = 0.0f;
};

}  // namespace Velmora::Authorings
