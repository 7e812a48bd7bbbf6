#include "game/authorings/CurveProjectileAuthoring.h"

#include <fmt/format.h>

#include "game/authorings/BakeChecks.h"
#include "game/authorings/ProjectileAuthoring.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

void CurveProjectileBaker::Bake(const CurveProjectileAuthoring&) {
    // The progress along the arc grows by MoveSpeed per second; at 0 or below the projectile would
    // never land, and the impact messenger its shot made would wait for it for good.
    if (const ProjectileAuthoring* projectile = Object().GetComponent<ProjectileAuthoring>();
        projectile && !(projectile->MoveSpeed > 0.0f))
        RefuseBake("CurveProjectileAuthoring", Object(),
                   fmt::format("ProjectileAuthoring.MoveSpeed is {}; a curve projectile needs it above 0 to ever land",
                               projectile->MoveSpeed));
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::CurveProjectileTag>(entity);
    AddComponent<Components::CurveProjectileMoveData>(entity);
}

}  // namespace Velmora::Authorings
