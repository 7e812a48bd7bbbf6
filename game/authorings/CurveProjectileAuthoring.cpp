#include "game/authorings/CurveProjectileAuthoring.h"

#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void CurveProjectileBaker::Bake(const CurveProjectileAuthoring&) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::CurveProjectileTag>(entity);
    AddComponent<Components::CurveProjectileMoveData>(entity);
}

}  // namespace Velmora::Authorings
