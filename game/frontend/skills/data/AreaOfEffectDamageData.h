// AreaOfEffectDamageData: the per-level areas of a damage skill.
#pragma once

#include <vector>

#include "game/frontend/skills/data/AbstractSkillUsingTypeData.h"
#include "game/frontend/skills/data/AreaOfEffectData.h"

namespace Velmora::Skills {

class AreaOfEffectDamageData final : public AbstractSkillUsingTypeData {
public:
    std::vector<AreaOfEffectData> areaOfEffectDatas;

    size_t LevelCount() const override { return areaOfEffectDatas.size(); }
};

}  // namespace Velmora::Skills
