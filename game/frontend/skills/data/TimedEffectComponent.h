// TimedEffectComponent: the timing of one level of a damage skill, in seconds. Which of the two is
// a period, a lifetime or a cooldown is up to the skill (see docs/game-data.md).
#pragma once

namespace Velmora::Skills {

struct TimedEffectComponent {
    float EffectDuration = 0.0f;
    float EffectInterval = 0.0f;
};

}  // namespace Velmora::Skills
