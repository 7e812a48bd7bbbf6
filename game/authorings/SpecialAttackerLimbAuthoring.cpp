/*
 * Bakes a special limb object into a Dynamic entity and adds SpecialAttackerLimbTag, the only
 * component it adds.
 */
#include "game/authorings/SpecialAttackerLimbAuthoring.h"

#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void SpecialAttackerLimbBaker::Bake(const SpecialAttackerLimbAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::SpecialAttackerLimbTag>(entity);
}

}  // namespace Velmora::Authorings
