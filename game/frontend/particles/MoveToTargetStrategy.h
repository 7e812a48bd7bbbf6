// Glides the effect object from wherever it stands to its target over the effect's duration.
#pragma once

#include "engine/tween/Ease.h"
#include "game/frontend/particles/ParticleMovementStrategyBase.h"

namespace Velmora::Particles {

class MoveToTargetStrategy final : public ParticleMovementStrategyBase {
public:
    Tweening::Ease _movementEase = Tweening::Ease::OutQuad;

    void Move(IParticleObject& particle, const float3& targetPosition, float duration) override;
};

}  // namespace Velmora::Particles
