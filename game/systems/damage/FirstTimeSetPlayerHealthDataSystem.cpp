/*
 * Holds a closed health sum until a player can take it, then writes it to both health fields and
 * clears flag and sum together, so the next fight counts from 0.
 */
#include "game/systems/damage/FirstTimeSetPlayerHealthDataSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void FirstTimeSetPlayerHealthDataSystem::OnCreate(Ecs::SystemState& state) {
    _playerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, HealthData>());
    // Without a player the update is skipped, which keeps a closed sum waiting instead of clearing
    // it unused.
    state.RequireForUpdate<PlayerTag>();
}

void FirstTimeSetPlayerHealthDataSystem::OnUpdate(Ecs::SystemState&) {
    if (!_isUpdated) return;
    const float health = float(_health);
    _playerQuery.ForEach([health](HealthData& healthData) {
        healthData.MaxHealth = health;
        healthData.CurrentHealth = health;
    });
    _isUpdated = false;
    _health = 0;
}

}  // namespace Velmora::Systems
