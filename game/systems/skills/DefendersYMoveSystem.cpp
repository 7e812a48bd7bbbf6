/*
 * Copies one height from the skill entity to the guards, leaving x and z to the other mover.
 */
#include "game/systems/skills/DefendersYMoveSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DefendersYMoveSystem::OnCreate(Ecs::SystemState& state) {
    SkillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<DefenderSkillTag, SkillFollowData>());
    GuardQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<DefenderTag, Ecs::LocalTransform>());
    // GetSingleton below needs the skill entity to exist. The query asks for neither the unlocked
    // nor the play tag, so the height is also applied during a pause.
    state.RequireForUpdate(SkillQuery);
    state.RequireForUpdate(GuardQuery);
}

void DefendersYMoveSystem::OnUpdate(Ecs::SystemState&) {
    const float height = SkillQuery.GetSingleton<SkillFollowData>().YPosition;
    GuardQuery.ForEach([height](Ecs::LocalTransform& transform) { transform.Position.y = height; });
}

}  // namespace Velmora::Systems
