/*
 * Holds the latest bonus until a player exists, then adds it once to both maximum and current
 * health.
 */
#include "game/systems/skills/HealthSkillSystem.h"

#include <algorithm>

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void HealthSkillSystem::OnCreate(Ecs::SystemState& state) {
    _playerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, HealthData>());
    // Without a player the update does not run, so the flag stays up and the bonus waits.
    state.RequireForUpdate<PlayerTag>();
}

void HealthSkillSystem::SetData(const OneValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void HealthSkillSystem::OnUpdate(Ecs::SystemState&) {
    if (!_isChanged) return;
    const float bonus = _model.LevelValue;
    _playerQuery.ForEach([bonus](HealthData& health) {
        // A maximum of 100, current health of 60 and a bonus of 20 become 120 and 80.
        const float maxHealth = health.MaxHealth + bonus;
        health.CurrentHealth += std::min(bonus, maxHealth);
        health.MaxHealth = maxHealth;
    });
    _isChanged = false;
}

}  // namespace Velmora::Systems
