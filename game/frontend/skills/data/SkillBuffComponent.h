// SkillBuffComponent: what one level of a buff skill gives the player: which statistic, and the
// level's power (a bonus, or the new value, as the skill's controller uses it).
#pragma once

#include "game/enums/BuffType.h"

namespace Velmora::Skills {

struct SkillBuffComponent {
    Enums::BuffType BuffType = Enums::BuffType::Health;
    float BuffPowerPercent = 0.0f;
};

}  // namespace Velmora::Skills
