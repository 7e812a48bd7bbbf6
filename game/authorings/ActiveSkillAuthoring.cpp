/*
 * Bakes a skill's entity with both the pause and the play tag switched on, so it starts out
 * matching either state until one of them is switched off.
 */
#include "game/authorings/ActiveSkillAuthoring.h"

#include "game/components/GameStateComponents.h"

namespace Velmora::Authorings {

void ActiveSkillBaker::Bake(const ActiveSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::PauseStateTag>(entity);
    SetComponentEnabled<Components::PauseStateTag>(entity, true);
    AddComponent<Components::PlayStateTag>(entity);
    SetComponentEnabled<Components::PlayStateTag>(entity, true);
}

}  // namespace Velmora::Authorings
