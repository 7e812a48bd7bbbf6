// TimedEffectData: the per-level timings of a damage skill. Skill effects also read a level's
// EffectDuration from it as their lifetime.
#pragma once

#include <vector>

#include "game/frontend/skills/data/AbstractSkillDurationData.h"
#include "game/frontend/skills/data/TimedEffectComponent.h"

namespace Velmora::Skills {

class TimedEffectData final : public AbstractSkillDurationData {
public:
    std::vector<TimedEffectComponent> timedEffectComponents;

    size_t LevelCount() const override { return timedEffectComponents.size(); }
};

}  // namespace Velmora::Skills
