/*
 * Bakes the tag of a curve-firing limb and the settings for its landing. The damage area template
 * is checked and turned into an entity first, since the settings hold that entity.
 */
#include "game/authorings/RangeAttackerLimbWithCurveProjectileAuthoring.h"

#include "game/authorings/BakeChecks.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Authorings {

// The header already specializes the class explicitly, so its member is defined without a
// template<> line.
void RangeAttackerLimbWithProjectileBaker<RangeAttackerLimbWithCurveProjectileAuthoring>::Bake(
    const RangeAttackerLimbWithCurveProjectileAuthoring& authoring) {
    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    AddComponent<Components::RangeAttackerLimbWithCurveProjectileTag>(entity);
    const std::string& path = RequireTemplate(authoring.PhysicsDamageTemplate,
                                              "RangeAttackerLimbWithCurveProjectileAuthoring", Object(),
                                              "PhysicsDamageTemplate");
    const Ecs::Entity damageArea = GetTemplateEntity(path, Scenes::TransformUsageFlags::Dynamic);
    // The trailing 0.0f is not a designer value; the three authored settings before it are passed
    // on unchanged.
    AddComponent(entity, Components::CurveProjectileDamageData{{}, damageArea, authoring.IsContinueDamage,
                                                               authoring.Percent, authoring.MaxLifeTime, 0.0f});
}

}  // namespace Velmora::Authorings
