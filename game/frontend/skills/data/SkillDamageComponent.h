// SkillDamageComponent: the hit of one level of a damage skill: damage per hit and how many
// targets (arrows, strikes) a volley has.
#pragma once

#include <cstdint>

namespace Velmora::Skills {

struct SkillDamageComponent {
    float Damage = 0.0f;
    int32_t TargetCount = 0;
};

}  // namespace Velmora::Skills
