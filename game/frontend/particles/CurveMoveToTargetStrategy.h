// Hops the effect object from wherever it stands to its target over the effect's duration:
// _numJumps hops, each peaking _jumpPower above the straight line.
#pragma once

#include <cstdint>

#include "engine/tween/Ease.h"
#include "game/frontend/particles/ParticleMovementStrategyBase.h"

namespace Velmora::Particles {

class CurveMoveToTargetStrategy final : public ParticleMovementStrategyBase {
public:
    Tweening::Ease _movementEase = Tweening::Ease::OutQuad;
    float _jumpPower = 1.0f;
    int32_t _numJumps = 1;

    void Move(IParticleObject& particle, const float3& targetPosition, float duration) override;
};

}  // namespace Velmora::Particles
