/*
 * Adds a damage number to the basic effect: it places and fills the text, shifts the target, then
 * leaves the rest to PlayAt. The sound keeps the unshifted position.
 */
#include "game/frontend/particles/MeleeDamageParticleObject.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/helpers/MonoExtensions.h"

namespace Velmora::Particles {

void MeleeDamageParticleObject::Play(const float3& targetPosition, int32_t level, const Params& parameters) {
    PlaySound(targetPosition);
    float3 target = targetPosition;
    Ui::WorldText* text = DamageText.Get();
    if (!parameters.empty()) {
        // This form of any_cast gives null for another type instead of throwing, so the play goes
        // on unshifted. Offset (2, 0, 0) with factor 0.8 puts the text at local x 1.6 and moves
        // the target by 1.
        if (const float3* offset = std::any_cast<float3>(&parameters.front())) {
            if (text) text->GetTransform().LocalPosition = *offset * DrawOffsetFactor();
            target += *offset * 0.5f;
        }
    }
    if (text) text->SetText(std::to_string(level));
    PlayAt(target, level);
}

float MeleeDamageParticleObject::DrawOffsetFactor() const {
    // An equal or reversed range returns the minimum without drawing.
    if (!(DamageTextRandomRangeMin < DamageTextRandomRangeMax)) return DamageTextRandomRangeMin;
    // Both ends can come out.
    const float top = std::nextafter(DamageTextRandomRangeMax, std::numeric_limits<float>::infinity());
    return std::uniform_real_distribution<float>(DamageTextRandomRangeMin, top)(Helpers::MonoExtensions::SharedGenerator());
}

}  // namespace Velmora::Particles
