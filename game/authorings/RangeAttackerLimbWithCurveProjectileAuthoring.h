// Marks a range limb that fires curved projectiles, and holds what their landing leaves: the
// damage area template and its settings (lifetime in seconds; Percent is carried, not computed
// with).
#pragma once

#include "engine/scene/TemplateRef.h"
#include "game/authorings/RangeAttackerLimbWithProjectileAuthoring.h"

namespace Velmora::Authorings {

class RangeAttackerLimbWithCurveProjectileAuthoring final : public Scenes::Component {
public:
    Scenes::TemplateRef PhysicsDamageTemplate;
    bool IsContinueDamage = false;
    float Percent = 0.0f;
    float MaxLifeTime = 0.0f;
};

template <>
class RangeAttackerLimbWithProjectileBaker<RangeAttackerLimbWithCurveProjectileAuthoring> final
    : public Scenes::Baker<RangeAttackerLimbWithCurveProjectileAuthoring> {
public:
    void Bake(const RangeAttackerLimbWithCurveProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
