// Gives the player entity, at its first frame, the cleanup components its remains will need:
// PlayerCleanupTag and a zeroed AfterDyingCleanupData (the player movement keeps LastPosition up to
// date). Once the player is destroyed these two stay on its remains, which is what the after-dying
// work waits for. A player that already carries them is left alone.
#pragma once

#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"

namespace Velmora::Systems {

struct SetPlayerDyingSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::InitializationSystemGroup;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery UnpreparedPlayerQuery;
};

}  // namespace Velmora::Systems
