/*
 * Holds a removal request as a flag and carries it out in one command buffer.
 */
#include "game/systems/state/DestroyPlayerSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DestroyPlayerSystem::OnCreate(Ecs::SystemState& state) {
    _playerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    _teardown = FightTeardown::Build(state.EntityManager());
    state.RequireForUpdate(_playerQuery);
}

void DestroyPlayerSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isUpdated) return;
    Ecs::EntityCommandBuffer ecb;
    // The teardown's queries do not look for the player, so it is marked here.
    ecb.SetComponentEnabled<DestroyTag>(_playerQuery.GetSingletonEntity(), true);
    _teardown.Record(ecb);
    ecb.Playback(state.EntityManager());
    // Lowered after playback, so one request gives one teardown, and several SetData calls before
    // an update count as one.
    _isUpdated = false;
}

void DestroyPlayerSystem::SetData() { _isUpdated = true; }

void DestroyPlayerSystem::ClearData() { _isUpdated = false; }

}  // namespace Velmora::Systems
