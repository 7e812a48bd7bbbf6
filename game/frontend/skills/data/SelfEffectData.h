// SelfEffectData: marks a skill whose effect is on the player.
#pragma once

#include "game/frontend/skills/data/AbstractSkillUsingTypeData.h"

namespace Velmora::Skills {

class SelfEffectData final : public AbstractSkillUsingTypeData {
public:
    size_t LevelCount() const override { return 0; }
};

}  // namespace Velmora::Skills
