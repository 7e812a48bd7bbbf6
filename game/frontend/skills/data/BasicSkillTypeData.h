// BasicSkillTypeData: skill data that holds texts and icons only; asking it for numbers throws
// NotImplementedException.
#pragma once

#include "game/frontend/skills/data/AbstractSkillData.h"

namespace Velmora::Skills {

class BasicSkillTypeData final : public AbstractSkillData {
protected:
    SkillDataValues GetValues(int32_t skillLevel) const override;
};

}  // namespace Velmora::Skills
