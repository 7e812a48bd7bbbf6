/*
 * Gives CollectReach::Run the player and magnet queries each update; PlayerCollectMagnetJob
 * records its changes in a command buffer.
 */
#include "game/systems/damage/PlayerCollectMagnetSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerCollectMagnetSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    // The job does not take AfterDyingCleanupData, yet a magnet without it is skipped. DestroyTag
    // need only be present, since the job is what turns it on.
    MagnetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<CollectableTag, Ecs::LocalTransform, CollectableMagnetTag>()
                                           .WithAll<AfterDyingCleanupData>()
                                           .WithPresent<DestroyTag>());
    state.RequireForUpdate(PlayerQuery);
}

void PlayerCollectMagnetSystem::OnUpdate(Ecs::SystemState& state) {
    CollectReach::Run<PlayerCollectMagnetJob>(state, PlayerQuery, MagnetQuery);
}

}  // namespace Velmora::Systems
