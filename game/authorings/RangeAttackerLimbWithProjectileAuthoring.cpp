/*
 * Adds the general projectile tag alone. The straight and curved specializations do not add it, so
 * a limb needing both carries both authorings.
 */
#include "game/authorings/RangeAttackerLimbWithProjectileAuthoring.h"

#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void RangeAttackerLimbWithProjectileBaker<RangeAttackerLimbWithProjectileAuthoring>::Bake(
    const RangeAttackerLimbWithProjectileAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::RangeAttackerLimbWithProjectileTag>(entity);
}

}  // namespace Velmora::Authorings
