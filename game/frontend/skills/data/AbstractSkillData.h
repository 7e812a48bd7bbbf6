// AbstractSkillData: one skill's designer data: per-level names, descriptions and icons for the
// panels, and three sub-assets with the per-level numbers that a pick hands to the fight. Levels
// count picks from 0; the entry for level L is what the next pick applies, and a level beyond an
// array's end reads that array's last entry (a negative level the first).
//
// GetData<T1, T2, T3> gives a level's numbers in one of two families:
//   buff    (SkillBuffComponent, const DisposableEffectData*, const SelfEffectData*)
//   damage  (SkillDamageComponent, TimedEffectComponent, AreaOfEffectData)
// Asking for the family the asset does not hold throws std::bad_any_cast.
//
// Every lookup is clamped by the length of the array it reads, so arrays of unequal length never
// read past their end; the game's assets are refused at load when a level lacks an entry
// (SkillDataTypes.h). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "game/frontend/skills/data/AbstractSkillDurationData.h"
#include "game/frontend/skills/data/AbstractSkillEffectData.h"
#include "game/frontend/skills/data/AbstractSkillUsingTypeData.h"
#include "game/frontend/skills/data/SkillCanvasData.h"
#include "game/frontend/skills/data/SkillDataValues.h"

namespace Velmora::Skills {

class AbstractSkillData {
public:
    Scenes::AssetRef<AbstractSkillEffectData> StatusData;
    Scenes::AssetRef<AbstractSkillDurationData> DurationData;
    Scenes::AssetRef<AbstractSkillUsingTypeData> EffectTypeData;
    std::vector<std::string> SkillName;
    std::vector<std::string> SkillDescription;
    std::vector<std::string> SkillIcon;

    virtual ~AbstractSkillData() = default;

    template <class T1, class T2, class T3>
    std::tuple<T1, T2, T3> GetData(int32_t skillLevel) const {
        const SkillDataValues values = GetValues(skillLevel);
        return {std::any_cast<T1>(values.First), std::any_cast<T2>(values.Second), std::any_cast<T3>(values.Third)};
    }

    // An array the level finds empty gives an empty text or no icon.
    virtual SkillCanvasData GetCanvasData(int32_t skillLevel) const;
    // 0 for a negative level, max - 1 for a level past the end, else the level; -1 when max is 0.
    virtual int32_t LevelToIndex(int32_t skillLevel, int32_t max) const;
    // The same clamp for an array of `length` entries.
    int32_t GetIndexLevel(int32_t length, int32_t skillLevel) const;

protected:
    // The level's three values, typed as the asset's family holds them.
    virtual SkillDataValues GetValues(int32_t skillLevel) const = 0;

    // The entry of `entries` for the level, clamped by the array's own length; throws
    // IndexOutOfRangeException with `emptyMessage` when the array is empty.
    template <class T>
    const T& EntryAt(const std::vector<T>& entries, int32_t skillLevel, const char* emptyMessage) const;
};

}  // namespace Velmora::Skills

#include "engine/core/Errors.h"

namespace Velmora::Skills {

template <class T>
const T& AbstractSkillData::EntryAt(const std::vector<T>& entries, int32_t skillLevel, const char* emptyMessage) const {
    const int32_t index = LevelToIndex(skillLevel, int32_t(entries.size()));
    if (index < 0 || size_t(index) >= entries.size()) throw Core::IndexOutOfRangeException(emptyMessage);
    return entries[size_t(index)];
}

}  // namespace Velmora::Skills
