// How an effect object reaches the point it plays at.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Particles {

class IParticleObject;

class IMovementStrategy {
public:
    virtual ~IMovementStrategy() = default;

    virtual void Move(IParticleObject& particle, const float3& targetPosition, float duration) = 0;
};

}  // namespace Velmora::Particles
