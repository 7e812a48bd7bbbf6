// SkillBuffData: the per-level buffs of a buff skill.
#pragma once

#include <vector>

#include "game/frontend/skills/data/AbstractSkillEffectData.h"
#include "game/frontend/skills/data/SkillBuffComponent.h"

namespace Velmora::Skills {

class SkillBuffData final : public AbstractSkillEffectData {
public:
    std::vector<SkillBuffComponent> permamentBuffComponent;

    size_t LevelCount() const override { return permamentBuffComponent.size(); }
};

}  // namespace Velmora::Skills
