/*
 * Compares the player's current health with the last value sent and raises the event only when
 * they differ.
 */
#include "game/systems/damage/PlayerHealthDataSenderSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerHealthDataSenderSystem::OnCreate(Ecs::SystemState& state) {
    _playerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, HealthData>());
    state.RequireForUpdate<PlayerTag>();
}

void PlayerHealthDataSenderSystem::OnUpdate(Ecs::SystemState& state) {
    // The update runs for any PlayerTag, but this query also needs HealthData, so it can still be
    // empty.
    if (_playerQuery.IsEmpty()) return;
    const HealthData health = state.EntityManager().GetComponentData<HealthData>(_playerQuery.GetSingletonEntity());
    if (health.CurrentHealth == _currentHealth) return;
    // Stored before the event is raised, so the value already counts as sent while listeners run.
    _currentHealth = health.CurrentHealth;
    // Read before calling out: a listener may change the world.
    OnPlayerOnHealthChanged.Invoke(health.CurrentHealth, health.MaxHealth);
}

}  // namespace Velmora::Systems
