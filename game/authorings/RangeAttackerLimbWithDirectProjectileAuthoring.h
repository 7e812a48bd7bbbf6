// Marks a range limb that fires straight projectiles.
#pragma once

#include "game/authorings/RangeAttackerLimbWithProjectileAuthoring.h"

namespace Velmora::Authorings {

class RangeAttackerLimbWithDirectProjectileAuthoring final : public Scenes::Component {};

// The primary template is only declared, so this authoring has a usable baker only through this
// specialization; code that names the baker must see this header first.
template <>
class RangeAttackerLimbWithProjectileBaker<RangeAttackerLimbWithDirectProjectileAuthoring> final
    : public Scenes::Baker<RangeAttackerLimbWithDirectProjectileAuthoring> {
public:
    void Bake(const RangeAttackerLimbWithDirectProjectileAuthoring& authoring) override;
};

}  // namespace Velmora::Authorings
