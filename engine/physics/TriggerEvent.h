// One overlapping pair of colliders, at least one of them a trigger, as a physics step reports it.
// EntityA has the lower entity index; which of the two is the trigger is for the reader to ask.
#pragma once

#include "engine/ecs/Entity.h"

namespace Velmora::Physics {

struct TriggerEvent {
    Ecs::Entity EntityA;
    Ecs::Entity EntityB;

    friend constexpr bool operator==(const TriggerEvent&, const TriggerEvent&) = default;
};

}  // namespace Velmora::Physics
