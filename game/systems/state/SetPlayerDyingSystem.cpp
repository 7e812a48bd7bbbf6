/*
 * Finds players without PlayerCleanupTag and adds both cleanup components through a command buffer
 * played back in the same update.
 */
#include "game/systems/state/SetPlayerDyingSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void SetPlayerDyingSystem::OnCreate(Ecs::SystemState& state) {
    UnpreparedPlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>().WithNone<PlayerCleanupTag>());
    state.RequireForUpdate<PlayerTag>();
}

void SetPlayerDyingSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    // Recorded, because adding a component during the walk would move entities under the query.
    // After playback the player stops matching.
    UnpreparedPlayerQuery.ForEach([&ecb](Ecs::Entity player) {
        ecb.AddComponent<PlayerCleanupTag>(player);
        ecb.AddComponent<AfterDyingCleanupData>(player, AfterDyingCleanupData{});
    });
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
