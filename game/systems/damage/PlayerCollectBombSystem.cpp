/*
 * Gives CollectReach::Run the player and bomb queries each update, and PlayerCollectBombJob then
 * tests each bomb it is handed against the target position.
 */
#include "game/systems/damage/PlayerCollectBombSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerCollectBombSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    // WithPresent matches a bomb whether its ActiveUltiBombTag is on or off, so unarmed bombs
    // reach the job.
    BombQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                         .WithAll<CollectableTag, Ecs::LocalTransform, UltiBombTag>()
                                         .WithPresent<ActiveUltiBombTag>());
    state.RequireForUpdate(PlayerQuery);
}

void PlayerCollectBombSystem::OnUpdate(Ecs::SystemState& state) {
    CollectReach::Run<PlayerCollectBombJob>(state, PlayerQuery, BombQuery);
}

}  // namespace Velmora::Systems
