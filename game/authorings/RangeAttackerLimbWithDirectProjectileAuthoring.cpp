/*
 * Adds the straight-projectile tag and nothing else. The general projectile tag and the range limb
 * tag come from their own authorings.
 */
#include "game/authorings/RangeAttackerLimbWithDirectProjectileAuthoring.h"

#include "game/components/LimbComponents.h"

namespace Velmora::Authorings {

void RangeAttackerLimbWithProjectileBaker<RangeAttackerLimbWithDirectProjectileAuthoring>::Bake(
    const RangeAttackerLimbWithDirectProjectileAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::RangeAttackerLimbWithDirectProjectileTag>(entity);
}

}  // namespace Velmora::Authorings
