/*
 * Writes a stored pick over the fire-arrow skill's components. The values are assigned, not added,
 * so a later pick replaces the level's numbers instead of stacking on them. The unlocking waits in
 * a command buffer until the iteration is over.
 */
#include "game/systems/skills/FireArrowUpdateSkillSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void FireArrowUpdateSkillSystem::OnCreate(Ecs::SystemState& state) {
    _skillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<SkillTag, AttackerSkillTag, FireArrowSkillTag>()
                                           .WithAll<DamageData, DamageTimeData, FireArrowSkillData, SkillFollowData>());
}

void FireArrowUpdateSkillSystem::SetData(const FireArrowValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void FireArrowUpdateSkillSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isChanged) return;
    Ecs::EntityCommandBuffer ecb;
    const FireArrowValueDataModel model = _model;
    _skillQuery.ForEach([&ecb, &model](Ecs::Entity skill, DamageData& damage, DamageTimeData& time,
                                       FireArrowSkillData& data, SkillFollowData& follow) {
        ecb.SetComponentEnabled<UnlockedSkillTag>(skill, true);
        // The fraction is cut off, so 12.7 becomes 12. Both bounds get the same number, which
        // leaves no spread in the damage.
        damage.MaxDamage = static_cast<int32_t>(model.DamageValue);
        damage.MinDamage = damage.MaxDamage;
        follow.YPosition = 1.0f;
        // Equal limits make the interval fixed: a TimeValue of 2 leaves nothing between 2 and 2 to
        // choose from.
        time.MinTime = model.TimeValue;
        time.MaxTime = model.TimeValue;
        data.Level = model.Level;
        data.FireCount = model.LevelValue1;
    });
    _isChanged = false;
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
