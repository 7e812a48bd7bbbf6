/*
 * Copies the pending shield record onto the matching skill entities and starts the shield afresh.
 * The flag raised by SetData is lowered by the update that applies the record, so a hand-over
 * counts once. The unlock is recorded while iterating and carried out after the loop.
 */
#include "game/systems/skills/ShieldUpdateSkillSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void ShieldUpdateSkillSystem::OnCreate(Ecs::SystemState& state) {
    _skillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<SkillTag, DefenceSkillTag, ShieldSkillTag>()
                                           .WithAll<ShieldSkillData, SkillFollowData>());
}

void ShieldUpdateSkillSystem::SetData(const ShieldValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void ShieldUpdateSkillSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isChanged) return;
    Ecs::EntityCommandBuffer ecb;
    const ShieldValueDataModel model = _model;
    _skillQuery.ForEach([&ecb, &model](Ecs::Entity skill, ShieldSkillData& data, SkillFollowData& follow) {
        ecb.SetComponentEnabled<UnlockedSkillTag>(skill, true);
        follow.YPosition = 1.0f;
        data.Level = model.Level;
        data.MaxLifeTime = model.TimeValue;
        // Timer and hit count both go back to zero, so a pick made during recovery brings the
        // shield up at once instead of finishing the old wait.
        data.CurrentLifeTime = 0;
        data.CurrentProtectCount = 0;
        data.MaxProtectCount = 1;
        data.IsActive = true;
    });
    _isChanged = false;
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
