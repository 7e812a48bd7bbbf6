/*
 * Tags the entity baked from a guard's object, so that guards can be selected by component.
 */
#include "game/authorings/DefenderAuthoring.h"

#include "game/components/SkillComponents.h"

namespace Velmora::Authorings {

void DefenderBaker::Bake(const DefenderAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::DefenderTag>(entity);
}

}  // namespace Velmora::Authorings
