/*
 * Adds TargetTag to the object's entity; nothing here checks that only one object has it.
 */
#include "game/authorings/TargetAuthoring.h"

#include "game/components/CombatComponents.h"

namespace Velmora::Authorings {

void TargetBaker::Bake(const TargetAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::TargetTag>(entity);
}

}  // namespace Velmora::Authorings
