// Puts the effect object at its target at once.
#pragma once

#include "game/frontend/particles/ParticleMovementStrategyBase.h"

namespace Velmora::Particles {

class SpawnToTargetStrategy final : public ParticleMovementStrategyBase {
public:
    void Move(IParticleObject& particle, const float3& targetPosition, float duration) override;
};

}  // namespace Velmora::Particles
