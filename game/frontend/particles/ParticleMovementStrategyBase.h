// The data-asset base of the movement strategies; one asset serves any number of effect objects.
#pragma once

#include "game/frontend/particles/IMovementStrategy.h"

namespace Velmora::Particles {

class ParticleMovementStrategyBase : public IMovementStrategy {
public:
    void Move(IParticleObject& particle, const float3& targetPosition, float duration) override = 0;
};

}  // namespace Velmora::Particles
