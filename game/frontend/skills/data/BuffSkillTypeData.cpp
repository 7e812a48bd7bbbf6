/*
 * Resolves the sub-assets to the buff family's classes and returns the level's buff with both
 * markers.
 */
#include "game/frontend/skills/data/BuffSkillTypeData.h"

#include "engine/core/Errors.h"
#include "game/frontend/skills/data/SkillBuffData.h"

namespace Velmora::Skills {

SkillDataValues BuffSkillTypeData::GetValues(int32_t skillLevel) const {
    const auto* buffs = dynamic_cast<const SkillBuffData*>(StatusData.Get());
    const auto* duration = dynamic_cast<const DisposableEffectData*>(DurationData.Get());
    const auto* self = dynamic_cast<const SelfEffectData*>(EffectTypeData.Get());
    // A failed dynamic_cast gives null, so this one test also catches an asset of the wrong class.
    if (!buffs || !duration || !self) throw Core::NullReferenceException(UndefinedTypes);
    const SkillBuffComponent& buff = EntryAt(buffs->permamentBuffComponent, skillLevel, StatusOutOfRange);
    // GetData's any_cast needs exactly these types, pointers to const included.
    return {buff, duration, self};
}

}  // namespace Velmora::Skills
