/*
 * A two-phase timer kept in the skill's own components: IsActive picks the phase, and each phase
 * counts its own clock up to its limit. Only the skill entity's height value is written here, not
 * the guards' transforms.
 */
#include "game/systems/skills/DefenderSkillSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DefenderSkillSystem::OnCreate(Ecs::SystemState& state) {
    SkillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                          .WithAll<DefenderSkillTag, DefenderSkillData, SkillFollowData>()
                                          .WithAll<UnlockedSkillTag, PlayStateTag>()
                                          .WithNone<PauseStateTag>());
}

void DefenderSkillSystem::OnUpdate(Ecs::SystemState& state) {
    const float dt = state.Time().DeltaTime;
    SkillQuery.ForEach([dt](DefenderSkillData& data, SkillFollowData& follow) {
        if (data.IsActive) {
            follow.YPosition = ActiveHeight;
            data.CurrentLifeTime += dt;
            // The overshoot is dropped, not carried over. With a MaxLifeTime of 1 and frames of
            // 0.4, the clock reads 0.4, 0.8, 1.2, so the phase ends at the third update and the
            // cooldown starts from 0.
            if (data.CurrentLifeTime >= data.MaxLifeTime) {
                data.IsActive = false;
                data.CurrentLifeTime = 0;
                data.CurrentActiveAgainTime = 0;
            }
        } else {
            follow.YPosition = HiddenHeight;
            data.CurrentActiveAgainTime += dt;
            if (data.CurrentActiveAgainTime >= data.MaxActiveAgainTime) {
                data.IsActive = true;
                data.CurrentLifeTime = 0;
                data.CurrentActiveAgainTime = 0;
            }
        }
    });
}

}  // namespace Velmora::Systems
