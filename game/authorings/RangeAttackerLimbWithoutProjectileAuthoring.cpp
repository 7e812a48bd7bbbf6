/*
 * Adds the no-projectile tag alone; the limb's reach and active state come from
 * RangeAttackerLimbAuthoringBaker when that authoring is present.
 */
#include "game/authorings/RangeAttackerLimbWithoutProjectileAuthoring.h"

#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void RangeAttackerLimbWithoutProjectileBaker::Bake(const RangeAttackerLimbWithoutProjectileAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::RangeAttackerLimbWithoutProjectileTag>(entity);
}

}  // namespace Velmora::Authorings
