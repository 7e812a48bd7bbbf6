// A pooled hit effect with its damage number: the number is the played level, placed along the
// offset handed in with the play (a random share of it) while the effect itself heads for the
// middle of that offset.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/WorldText.h"
#include "game/frontend/particles/BasicParticleObject.h"

namespace Velmora::Particles {

class MeleeDamageParticleObject final : public BasicParticleObject {
public:
    Scenes::Handle<Ui::WorldText> DamageText;
    float DamageTextRandomRangeMax = 1.0f;
    float DamageTextRandomRangeMin = 1.0f;

    void Play(const float3& targetPosition, int32_t level, const Params& parameters) override;

private:
    float DrawOffsetFactor() const;
};

}  // namespace Velmora::Particles
