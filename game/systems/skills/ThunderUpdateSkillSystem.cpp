/*
 * Moves the latest thunder record into the skill entity's damage, timing and volley components.
 * SetData overwrites the stored record and raises the flag; the next OnUpdate applies the record
 * and lowers the flag. The unlock alone is deferred, to the playback after the loop.
 */
#include "game/systems/skills/ThunderUpdateSkillSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void ThunderUpdateSkillSystem::OnCreate(Ecs::SystemState& state) {
    _skillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<SkillTag, AttackerSkillTag, ThunderSkillTag>()
                                           .WithAll<DamageData, DamageTimeData, ThunderSkillData>());
}

void ThunderUpdateSkillSystem::SetData(const FourValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void ThunderUpdateSkillSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isChanged) return;
    Ecs::EntityCommandBuffer ecb;
    const FourValueDataModel model = _model;
    _skillQuery.ForEach(
        [&ecb, &model](Ecs::Entity skill, DamageData& damage, DamageTimeData& time, ThunderSkillData& data) {
            ecb.SetComponentEnabled<UnlockedSkillTag>(skill, true);
            // MinDamage copies the truncated maximum, not the float, so 7.8 gives 7 for both.
            damage.MaxDamage = static_cast<int32_t>(model.DamageValue);
            damage.MinDamage = damage.MaxDamage;
            // Equal bounds fix the volley interval: with both at 2.5, no other value lies between
            // them.
            time.MinTime = model.TimeValue;
            time.MaxTime = model.TimeValue;
            // The order is reversed here: LevelValue2 is the count and LevelValue1 the reach.
            data.ToDamageEnemyCount = model.LevelValue2;
            data.Radius = model.LevelValue1;
            data.Level = model.Level;
        });
    _isChanged = false;
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
