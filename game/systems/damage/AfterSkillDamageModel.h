// What AfterSkillDamageSystem tells its OnSkillEffect listeners about one skill hit or effect: the
// remains record of a fire arrow or a skill messenger, as the front end is shown it.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "game/enums/SkillParticleType.h"

namespace Velmora::Systems {

struct AfterSkillDamageModel {
    Enums::SkillParticleType SkillType = Enums::SkillParticleType::Thunder;
    int32_t Level = 0;
    int32_t Damage = 0;
    // A hit with a damage number; false for an effect only (the poison cloud's drop).
    bool IsDamage = false;
    // Where it happened; (0, 0, 0) for a fire arrow that ended its flight without a hit.
    float3 LastPosition{0.0f};
};

}  // namespace Velmora::Systems
