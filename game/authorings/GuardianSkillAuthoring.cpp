/*
 * Bakes a guardian into a movable entity carrying its tag and a property component that is given
 * no values here.
 */
#include "game/authorings/GuardianSkillAuthoring.h"

#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void GuardianSkillAuthoringBaker::Bake(const GuardianSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::GuardianSkillTag>(entity);
    AddComponent<Components::GuardianPropertieData>(entity);
}

}  // namespace Velmora::Authorings
