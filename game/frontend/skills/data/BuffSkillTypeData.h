// BuffSkillTypeData: the data of a buff skill: a SkillBuffData, a DisposableEffectData and a
// SelfEffectData. GetData for the buff family gives the level's buff and the two marker assets.
#pragma once

#include "game/frontend/skills/data/AbstractSkillData.h"
#include "game/frontend/skills/data/DisposableEffectData.h"
#include "game/frontend/skills/data/SelfEffectData.h"
#include "game/frontend/skills/data/SkillBuffComponent.h"

namespace Velmora::Skills {

class BuffSkillTypeData final : public AbstractSkillData {
public:
    static constexpr const char* UndefinedTypes = "T1 T2 and T3 types are undefined for this data...";
    static constexpr const char* StatusOutOfRange = "Status Data Array OutOfRange";

protected:
    // Throws NullReferenceException when a sub-asset is missing or of another kind, and
    // IndexOutOfRangeException when there is no buff at all.
    SkillDataValues GetValues(int32_t skillLevel) const override;
};

}  // namespace Velmora::Skills
