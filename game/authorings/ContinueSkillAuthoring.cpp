/*
 * Tags the object's entity as a lasting skill; the authoring component has no fields, so its
 * presence alone decides.
 */
#include "game/authorings/ContinueSkillAuthoring.h"

#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void ContinueAttackerSkillBaker::Bake(const ContinueSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::ContinueSkillTag>(entity);
}

}  // namespace Velmora::Authorings
