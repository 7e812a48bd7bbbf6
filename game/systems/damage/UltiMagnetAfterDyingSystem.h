// UltiMagnetAfterDyingSystem: for every magnet caught (and so destroyed earlier in the frame) it
// sends every collectable on the field that can fly flying to the player, and announces the
// magnet with an ItemCollectableEvent at the origin. A collectable without MoveStateTag stays
// where it is. Magnets caught while no player exists wait for one.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

struct UltiMagnetAfterDyingSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateAfter = Ecs::Types<DestroySystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery MagnetRemainsQuery;
    Ecs::EntityQuery CollectableQuery;
};

}  // namespace Velmora::Systems
