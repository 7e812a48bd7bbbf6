// DisposableEffectData: marks a skill whose effect is applied once per pick and lasts.
#pragma once

#include "game/frontend/skills/data/AbstractSkillDurationData.h"

namespace Velmora::Skills {

class DisposableEffectData final : public AbstractSkillDurationData {
public:
    size_t LevelCount() const override { return 0; }
};

}  // namespace Velmora::Skills
