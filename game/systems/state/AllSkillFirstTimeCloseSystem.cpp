/*
 * Finds new skills by their tags and records their closing in a command buffer, played back in the
 * same update.
 */
#include "game/systems/state/AllSkillFirstTimeCloseSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void AllSkillFirstTimeCloseSystem::OnCreate(Ecs::SystemState& state) {
    // Closing switches off two of these tags, so a closed skill no longer matches next frame.
    NewSkillQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<SkillTag, PlayStateTag, PauseStateTag, UnlockedSkillTag>());
}

void AllSkillFirstTimeCloseSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = NewSkillQuery.Schedule(AllSkillFirstTimeCloseJob{&ecb});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
