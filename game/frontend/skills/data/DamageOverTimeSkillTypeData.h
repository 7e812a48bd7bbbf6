// DamageOverTimeSkillTypeData: the data of a damage skill: a SkillDamageData, a TimedEffectData
// and an AreaOfEffectDamageData. GetData for the damage family gives the level's entry of each
// array, each clamped by its own array's length.
#pragma once

#include "game/frontend/skills/data/AbstractSkillData.h"
#include "game/frontend/skills/data/AreaOfEffectData.h"
#include "game/frontend/skills/data/SkillDamageComponent.h"
#include "game/frontend/skills/data/TimedEffectComponent.h"

namespace Velmora::Skills {

class DamageOverTimeSkillTypeData final : public AbstractSkillData {
public:
    static constexpr const char* UndefinedTypes = "T1 T2 and T3 types are undefined for this data...";
    static constexpr const char* StatusOutOfRange = "Status Data Array OutOfRange";
    static constexpr const char* TimedOutOfRange = "Timed Data Array OutOfRange";
    static constexpr const char* AreaOutOfRange = "Area Data Array OutOfRange";

protected:
    // Throws NullReferenceException when a sub-asset is missing or of another kind, and
    // IndexOutOfRangeException naming the array that is empty.
    SkillDataValues GetValues(int32_t skillLevel) const override;
};

}  // namespace Velmora::Skills
