/*
 * Gathers a level's numbers from the three arrays of a damage skill.
 */
#include "game/frontend/skills/data/DamageOverTimeSkillTypeData.h"

#include "engine/core/Errors.h"
#include "game/frontend/skills/data/AreaOfEffectDamageData.h"
#include "game/frontend/skills/data/SkillDamageData.h"
#include "game/frontend/skills/data/TimedEffectData.h"

namespace Velmora::Skills {

SkillDataValues DamageOverTimeSkillTypeData::GetValues(int32_t skillLevel) const {
    const auto* damage = dynamic_cast<const SkillDamageData*>(StatusData.Get());
    const auto* timed = dynamic_cast<const TimedEffectData*>(DurationData.Get());
    const auto* area = dynamic_cast<const AreaOfEffectDamageData*>(EffectTypeData.Get());
    if (!damage || !timed || !area) throw Core::NullReferenceException(UndefinedTypes);
    // Each lookup clamps alone: at level 4, five damage entries and three timings give damage
    // entry 4 with timing entry 2. Braced initialisers run left to right, so when several arrays
    // are empty the exception names the status array first.
    return {EntryAt(damage->skillDamageComponents, skillLevel, StatusOutOfRange),
            EntryAt(timed->timedEffectComponents, skillLevel, TimedOutOfRange),
            EntryAt(area->areaOfEffectDatas, skillLevel, AreaOutOfRange)};
}

}  // namespace Velmora::Skills
