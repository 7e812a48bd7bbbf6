/*
 * Holds one picked bonus behind a flag until an update runs, then adds it to the limbs and clears
 * the flag, so each pick counts once.
 */
#include "game/systems/skills/DamageIncreaseSkillSystem.h"

#include <cstdint>

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DamageIncreaseSkillSystem::OnCreate(Ecs::SystemState& state) {
    _limbQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag, DamageData>());
    state.RequireForUpdate<PlayerTag>();
}

void DamageIncreaseSkillSystem::SetData(const OneValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void DamageIncreaseSkillSystem::OnUpdate(Ecs::SystemState&) {
    if (!_isChanged) return;
    // The cast drops the fraction: a bonus of 2.9 turns bounds of 5 to 8 into 7 to 10, and the
    // spread stays 3.
    const auto bonus = static_cast<int32_t>(_model.LevelValue);
    _limbQuery.ForEach([bonus](DamageData& damage) {
        damage.MaxDamage += bonus;
        damage.MinDamage += bonus;
    });
    _isChanged = false;
}

}  // namespace Velmora::Systems
