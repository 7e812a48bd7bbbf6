/*
 * Tags the object's entity as a defence skill; with nothing to configure, the bake ignores its
 * argument.
 */
#include "game/authorings/DefenceSkillAuthoring.h"

#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void DefenceSkillBaker::Bake(const DefenceSkillAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::DefenceSkillTag>(entity);
}

}  // namespace Velmora::Authorings
