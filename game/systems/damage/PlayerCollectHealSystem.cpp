/*
 * Gives CollectReach::Run the player query and the query of healing collectables each update, with
 * PlayerCollectHealJob as the work to run.
 */
#include "game/systems/damage/PlayerCollectHealSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerCollectHealSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    // A healing collectable without AfterDyingCleanupData is not matched, while DestroyTag may be
    // on or off.
    HealQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                         .WithAll<CollectableTag, Ecs::LocalTransform, HealData, AfterDyingCleanupData>()
                                         .WithPresent<DestroyTag>());
    state.RequireForUpdate(PlayerQuery);
}

void PlayerCollectHealSystem::OnUpdate(Ecs::SystemState& state) {
    CollectReach::Run<PlayerCollectHealJob>(state, PlayerQuery, HealQuery);
}

}  // namespace Velmora::Systems
