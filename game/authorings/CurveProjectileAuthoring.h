// A projectile that flies an arc; the shooter fills the arc on each copy.
#pragma once

#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Authorings {

class CurveProjectileAuthoring final : public Scenes::Component {};

class CurveProjectileBaker final : public Scenes::Baker<CurveProjectileAuthoring> {
public:
    void Bake(const CurveProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
