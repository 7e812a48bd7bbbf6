/*
 * Tags a projectile's entity as the enemy's; flight and lifetime data come from other authorings
 * on the object.
 */
#include "game/authorings/EnemyProjectileAuthoring.h"

#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void EnemyProjectileBaker::Bake(const EnemyProjectileAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::EnemyProjectileTag>(entity);
}

}  // namespace Velmora::Authorings
