// DefenderModel: one enemy projectile as the defender's guards test it: which, and where.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"

namespace Velmora::Systems {

struct DefenderModel {
    Ecs::Entity Entity;
    float3 Position{0.0f};
};

}  // namespace Velmora::Systems
