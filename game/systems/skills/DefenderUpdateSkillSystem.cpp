/*
 * Turns a stored pick into changes on the defender skill entity. Component values are written
 * directly during the iteration, while the unlocking and the new guard go through a command buffer
 * played back at the end, so entities are not created while the query is being walked.
 */
#include "game/systems/skills/DefenderUpdateSkillSystem.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DefenderUpdateSkillSystem::OnCreate(Ecs::SystemState& state) {
    _skillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<SkillTag, DefenceSkillTag, DefenderSkillTag>()
                                           .WithAll<DefenderSkillData, DefenderSpawnData, SkillFollowData>());
}

void DefenderUpdateSkillSystem::SetData(const DefenderValueDataModel& model) {
    _model = model;
    _isChanged = true;
}

void DefenderUpdateSkillSystem::OnUpdate(Ecs::SystemState& state) {
    if (!_isChanged) return;
    Ecs::EntityCommandBuffer ecb;
    const DefenderValueDataModel model = _model;
    _skillQuery.ForEach([&ecb, &model](Ecs::Entity skill, DefenderSkillData& data, const DefenderSpawnData& spawn,
                                       SkillFollowData& follow) {
        ecb.SetComponentEnabled<UnlockedSkillTag>(skill, true);
        follow.YPosition = 1.0f;
        // Both clocks restart with the phase, so a pick made in cooldown ends it at once, and one
        // made in an active period begins a full new one.
        data.IsActive = true;
        data.CurrentLifeTime = 0;
        data.CurrentActiveAgainTime = 0;
        data.Level = model.Level;
        data.MaxLifeTime = model.LevelValue1;
        data.MaxActiveAgainTime = model.LevelValue2;
        // Earlier guards are left in place; this adds to them.
        ecb.Instantiate(spawn.Entity);
    });
    _isChanged = false;
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
