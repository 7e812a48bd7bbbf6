/*
 * Gives CollectReach::Run the player query and the query of gold collectables each update, with
 * PlayerGoldCollectJob as the work to run.
 */
#include "game/systems/damage/PlayerGoldCollectSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerGoldCollectSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    // Gold is told apart from other collectables by GoldCollectableData. It must also carry
    // AfterDyingCleanupData, and DestroyTag in either state.
    CollectableQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                                .WithAll<CollectableTag, Ecs::LocalTransform, GoldCollectableData>()
                                                .WithAll<AfterDyingCleanupData>()
                                                .WithPresent<DestroyTag>());
    state.RequireForUpdate(PlayerQuery);
}

void PlayerGoldCollectSystem::OnUpdate(Ecs::SystemState& state) {
    CollectReach::Run<PlayerGoldCollectJob>(state, PlayerQuery, CollectableQuery);
}

}  // namespace Velmora::Systems
