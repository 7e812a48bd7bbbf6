// UltiHealAfterDyingSystem: heals the player by every heal destroyed after being caught, each at
// most up to MaxHealth (several in one frame add up, each clamped), and announces each with an
// ItemCollectableEvent at the origin. Heals caught while no player exists wait for one.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

struct UltiHealAfterDyingSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery HealRemainsQuery;
};

}  // namespace Velmora::Systems
