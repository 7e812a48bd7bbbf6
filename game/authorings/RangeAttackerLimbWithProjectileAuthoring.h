// Marks a range limb of either projectile-firing family, straight or curved.
//
// The three projectile family authorings share one baker name, RangeAttackerLimbWithProjectileBaker;
// each has its own specialization of it.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class RangeAttackerLimbWithProjectileAuthoring final : public Scenes::Component {};

template <class TAuthoring>
class RangeAttackerLimbWithProjectileBaker;

template <>
class RangeAttackerLimbWithProjectileBaker<RangeAttackerLimbWithProjectileAuthoring> final
    : public Scenes::Baker<RangeAttackerLimbWithProjectileAuthoring> {
public:
    void Bake(const RangeAttackerLimbWithProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
