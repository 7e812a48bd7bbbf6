/*
 * Bakes a straight-flying projectile with its lifetime clock.
 */
#include "game/authorings/DirectProjectileAuthoring.h"

#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void DirectProjectileBaker::Bake(const DirectProjectileAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::DirectProjectileTag>(entity);
    // The clock starts at 0 against the designer's limit, 5 seconds unless set.
    AddComponent(entity, Components::LifeTimeData{{}, 0.0f, authoring.MaxLifeTime});
}

}  // namespace Velmora::Authorings
