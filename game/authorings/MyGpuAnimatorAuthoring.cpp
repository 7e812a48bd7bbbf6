/*
 * Copies the authored speed factor unchanged into the entity's attack animation data; left alone,
 * the field bakes as 0.
 */
#include "game/authorings/MyGpuAnimatorAuthoring.h"

#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void MyGpuAnimatorAuthoringBaker::Bake(const MyGpuAnimatorAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent(entity, Components::AttackAnimationData{{}, authoring.SpeedFactor});
}

}  // namespace Velmora::Authorings
