/*
 * Turns a stored poison record into component values on the skill entity. SetData only stores the
 * record and raises a flag; OnUpdate does the work once the cloud template can be looked up, then
 * lowers the flag. Field values are written in place during the query, while the unlock goes
 * through a command buffer played back at the end.
 */
#include "game/systems/skills/PoisonUpdateSkillSystem.h"

#include <string>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PoisonUpdateSkillSystem::OnCreate(Ecs::SystemState& state) {
    _holderQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PhysicsDataHolderData>());
    _skillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<SkillTag, AttackerSkillTag, PoisonSkillTag>()
                                           .WithAll<DamageData, DamageTimeData, PoisonSkillData>());
}

void PoisonUpdateSkillSystem::SetData(const ThreeForPoisonValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void PoisonUpdateSkillSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isChanged) return;
    const int holders = _holderQuery.CalculateEntityCount();
    // Called on every attempt, also with false, because that call ends the problem and lets a
    // later one be logged again. The return below leaves the flag up, so the next update tries
    // again.
    _missingHolder.Set(holders != 1, [&] {
        return "PoisonUpdateSkillSystem: the poison pick waits for exactly one PhysicsDataHolderData, which names the "
               "poison cloud template; the world has " +
               std::to_string(holders);
    });
    if (holders != 1) return;
    const Ecs::Entity cloud = _holderQuery.GetSingleton<PhysicsDataHolderData>().Entity;

    Ecs::EntityCommandBuffer ecb;
    const ThreeForPoisonValueDataModel model = _model;
    _skillQuery.ForEach(
        [&ecb, &model, cloud](Ecs::Entity skill, DamageData& damage, DamageTimeData& time, PoisonSkillData& data) {
            ecb.SetComponentEnabled<UnlockedSkillTag>(skill, true);
            // The cast drops the fraction, so 12.9 becomes 12, and equal bounds leave no spread in
            // the damage.
            damage.MaxDamage = static_cast<int32_t>(model.DamageValue);
            damage.MinDamage = damage.MaxDamage;
            time.MinTime = model.PoisonTriggerTime;
            time.MaxTime = model.PoisonTriggerTime;
            data.Scale = model.LevelValue1;
            data.IsContinueDamage = true;
            data.Entity = cloud;
            data.Duration = model.PoisonDuration;
            data.Level = model.Level;
        });
    _isChanged = false;
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
