// Clears the one-frame flag OnTriggerData.IsTrigger at the start of every frame. The flag is set
// during the simulation phase when an enemy touches a melee limb, read by the limb's animation
// trigger later that frame, and gone before the next frame's simulation. Acts during a pause too.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"

namespace Velmora::Systems {

struct ResetOnTriggerSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::InitializationSystemGroup;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery TriggerQuery;
};

}  // namespace Velmora::Systems
