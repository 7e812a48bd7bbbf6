// SkillDamageData: the per-level hits of a damage skill.
#pragma once

#include <vector>

#include "game/frontend/skills/data/AbstractSkillEffectData.h"
#include "game/frontend/skills/data/SkillDamageComponent.h"

namespace Velmora::Skills {

class SkillDamageData final : public AbstractSkillEffectData {
public:
    std::vector<SkillDamageComponent> skillDamageComponents;

    size_t LevelCount() const override { return skillDamageComponents.size(); }
};

}  // namespace Velmora::Skills
