// RangeAttackModel: what a scene-side attacker limb reports about its shot. The limb sets it to
// (muzzle world position, true) when its attack animation reaches the launch moment; the entity
// side copies it into CanRangeAttackerLimbData and writes the default back, so a reported launch
// is taken at most once.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Abstracts::Controllers {

struct RangeAttackModel {
    float3 FirstPosition{0.0f};  // world point where a projectile starts
    bool CanAttack = false;      // a launch moment was reported and not yet taken

    friend bool operator==(const RangeAttackModel&, const RangeAttackModel&) = default;
};

}  // namespace Velmora::Abstracts::Controllers
