// Marks a range limb that hits without firing a projectile.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class RangeAttackerLimbWithoutProjectileAuthoring final : public Scenes::Component {};

class RangeAttackerLimbWithoutProjectileBaker final :
    public Scenes::Baker<RangeAttackerLimbWithoutProjectileAuthoring> {
public:
    void Bake(const RangeAttackerLimbWithoutProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
