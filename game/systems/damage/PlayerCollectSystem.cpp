/*
 * Gives CollectReach::Run the player and experience queries each update, and PlayerCollectJob
 * fills the remains and marks the caught ones.
 */
#include "game/systems/damage/PlayerCollectSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerCollectSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    // The job takes ExpCollectableData and AfterDyingCleanupData by reference, so both must stay
    // required here. DestroyTag may still be off, as it is before the catch.
    CollectableQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                                .WithAll<CollectableTag, Ecs::LocalTransform, ExpCollectableData>()
                                                .WithAll<AfterDyingCleanupData>()
                                                .WithPresent<DestroyTag>());
    state.RequireForUpdate(PlayerQuery);
}

void PlayerCollectSystem::OnUpdate(Ecs::SystemState& state) {
    CollectReach::Run<PlayerCollectJob>(state, PlayerQuery, CollectableQuery);
}

}  // namespace Velmora::Systems
