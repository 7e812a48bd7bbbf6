/*
 * Registers the skill-data classes with the scene TypeRegistry under the names files use, and
 * attaches checks that refuse unusable designer data. Checks on sub-assets look at single numbers;
 * checks on skills look at how sub-assets and texts fit together, with SkillName's length as the
 * number of levels. A failed check throws a FieldError that names the field concerned.
 * RegisterSkillDataTypes is the entry point and does the whole registration once per process.
 */
#include "game/frontend/skills/data/SkillDataTypes.h"

#include <cmath>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprites.h"
#include "game/enums/SharedEnums.h"
#include "game/frontend/skills/data/AreaOfEffectDamageData.h"
#include "game/frontend/skills/data/BasicSkillTypeData.h"
#include "game/frontend/skills/data/BuffSkillTypeData.h"
#include "game/frontend/skills/data/DamageOverTimeSkillTypeData.h"
#include "game/frontend/skills/data/SkillBuffData.h"
#include "game/frontend/skills/data/SkillDamageData.h"
#include "game/frontend/skills/data/TimedEffectData.h"

namespace Velmora::Skills {

namespace {

using Scenes::FieldError;
using Scenes::TypeRegistry;

// The sub-asset kinds a skill-data class works with, named as files name them.
struct Family {
    const char* Status;
    const char* Duration;
    const char* EffectType;
};

// A problem with field `field` of entry `index` of the array `array`: "array[index].field".
FieldError EntryError(const char* array, size_t index, const char* field, const std::string& problem) {
    // Within puts each step in front of the path, so the calls go from the innermost part
    // outwards: Damage, then [2], then skillDamageComponents gives
    // skillDamageComponents[2].Damage.
    FieldError error(problem);
    error.Within(field);
    error.Within(fmt::format("[{}]", index));
    error.Within(array);
    return error;
}

void CheckAmount(const char* array, size_t index, const char* field, float value) {
    // NaN compares false with everything, so the sign test alone would let it through; isfinite
    // stops it and infinity as well. Zero is accepted.
    if (!std::isfinite(value) || value < 0.0f)
        throw EntryError(array, index, field, fmt::format("is {}; it must be a number not below 0", value));
}

void CheckCount(const char* array, size_t index, const char* field, int32_t value) {
    // Zero passes, so a level may have no targets.
    if (value < 0) throw EntryError(array, index, field, fmt::format("is {}; a count is not negative", value));
}

// Wanted is the class tested for; the string `wanted` only names it in the message, so the two
// must be kept in step by the caller.
template <class Base, class Wanted>
void CheckKind(const char* field, const Scenes::AssetRef<Base>& asset, const char* wanted) {
    // The empty reference is tested first, so the message can tell a missing asset from one of the
    // wrong class.
    if (!asset) throw FieldError::At(field, fmt::format("names no asset; this skill needs a {}", wanted));
    if (!dynamic_cast<const Wanted*>(asset.Get()))
        throw FieldError::At(field, fmt::format("'{}' is no {}, which this skill needs", asset.Path(), wanted));
}

// Every per-level array holds one entry per level, SkillName's count.
void CheckLevels(const char* field, size_t count, size_t levels, const char* what) {
    if (count == levels) return;
    // Levels count from 0, so `count` is also the first level without an entry: 3 entries for 5
    // levels cover levels 0 to 2, and level 3 is reported.
    if (count < levels)
        throw FieldError::At(field, fmt::format("has {} entries for {} levels (one per SkillName): level {} has no {}", count, levels,
                                                count, what));
    // Here `levels` is the index of the first surplus entry: 5 entries for 3 levels report entry
    // 3.
    throw FieldError::At(field, fmt::format("has {} entries for {} levels (one per SkillName): entry {} belongs to no level", count,
                                            levels, levels));
}

// The rule of CheckLevels for an array inside a sub-asset. The message adds the asset's path and
// the array's name, because the skill's own field holds just a reference.
void CheckSubAssetLevels(const char* field, const std::string& path, size_t count, size_t levels, const char* array) {
    if (count == levels) return;
    throw FieldError::At(field, fmt::format("'{}' has {} entries in {} for {} levels (one per SkillName): {}", path, count, array, levels,
                                            count < levels ? fmt::format("level {} has none", count)
                                                           : fmt::format("entry {} belongs to no level", levels)));
}

// Stops at the first empty text and gives its index, as in SkillName[1].
void CheckTexts(const char* field, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].empty()) throw FieldError::At(fmt::format("{}[{}]", field, i), "is empty");
}

void CheckIcons(const std::vector<std::string>& icons) {
    // An empty path from Locate means that no such picture was found; the name is tested first, so
    // Locate is not asked about an empty one.
    for (size_t i = 0; i < icons.size(); ++i)
        if (icons[i].empty() || Ui::Sprites::Locate(icons[i]).empty())
            throw FieldError::At(fmt::format("SkillIcon[{}]", i), fmt::format("'{}' is no picture (Sprites/{}.png)", icons[i], icons[i]));
}

// The part both families share: kinds, then counts, then contents. It has to run before the
// callers' own level checks, which dereference the sub-assets without testing them.
template <class Status, class Duration, class EffectType>
void CheckSkill(const AbstractSkillData& data, const Family& family) {
    CheckKind<AbstractSkillEffectData, Status>("StatusData", data.StatusData, family.Status);
    CheckKind<AbstractSkillDurationData, Duration>("DurationData", data.DurationData, family.Duration);
    CheckKind<AbstractSkillUsingTypeData, EffectType>("EffectTypeData", data.EffectTypeData, family.EffectType);

    const size_t levels = data.SkillName.size();
    // Without this test a skill with no entries anywhere would pass, since all its counts would
    // agree at 0.
    if (levels == 0) throw FieldError::At("SkillName", "is empty: the skill needs a name for each level it has");
    CheckLevels("SkillDescription", data.SkillDescription.size(), levels, "description");
    CheckLevels("SkillIcon", data.SkillIcon.size(), levels, "icon");
    CheckTexts("SkillName", data.SkillName);
    CheckTexts("SkillDescription", data.SkillDescription);
    CheckIcons(data.SkillIcon);
}

void CheckBuffSkill(const BuffSkillTypeData& data) {
    CheckSkill<SkillBuffData, DisposableEffectData, SelfEffectData>(data, {"SkillBuffData", "DisposableEffectData", "SelfEffectData"});
    // The markers are left out of the comparison: their LevelCount is 0, which could not match a
    // skill that has names.
    CheckSubAssetLevels("StatusData", data.StatusData.Path(), data.StatusData->LevelCount(), data.SkillName.size(), "permamentBuffComponent");
}

void CheckDamageSkill(const DamageOverTimeSkillTypeData& data) {
    CheckSkill<SkillDamageData, TimedEffectData, AreaOfEffectDamageData>(
        data, {"SkillDamageData", "TimedEffectData", "AreaOfEffectDamageData"});
    // All three arrays must match SkillName. Otherwise the clamp in EntryAt would repeat the last
    // entry of a short array at higher levels without any error.
    const size_t levels = data.SkillName.size();
    CheckSubAssetLevels("StatusData", data.StatusData.Path(), data.StatusData->LevelCount(), levels, "skillDamageComponents");
    CheckSubAssetLevels("DurationData", data.DurationData.Path(), data.DurationData->LevelCount(), levels, "timedEffectComponents");
    CheckSubAssetLevels("EffectTypeData", data.EffectTypeData.Path(), data.EffectTypeData->LevelCount(), levels, "areaOfEffectDatas");
}

// Registers the members inherited from AbstractSkillData on the concrete class T, so the skill
// classes have the same fields in files.
template <class T>
void SkillFields(Scenes::TypeBuilder<T>& type) {
    type.Field("StatusData", &AbstractSkillData::StatusData)
        .Field("DurationData", &AbstractSkillData::DurationData)
        .Field("EffectTypeData", &AbstractSkillData::EffectTypeData)
        .Field("SkillName", &AbstractSkillData::SkillName)
        .Field("SkillDescription", &AbstractSkillData::SkillDescription)
        .Field("SkillIcon", &AbstractSkillData::SkillIcon);
}

// These entry records have no check of their own; the sub-assets that hold them check the numbers,
// because only there is the index for the message known.
void RegisterRecords() {
    TypeRegistry::Record<SkillBuffComponent>("SkillBuffComponent")
        .Field("BuffType", &SkillBuffComponent::BuffType)
        .Field("BuffPowerPercent", &SkillBuffComponent::BuffPowerPercent);
    TypeRegistry::Record<SkillDamageComponent>("SkillDamageComponent")
        .Field("Damage", &SkillDamageComponent::Damage)
        .Field("TargetCount", &SkillDamageComponent::TargetCount);
    TypeRegistry::Record<TimedEffectComponent>("TimedEffectComponent")
        .Field("EffectDuration", &TimedEffectComponent::EffectDuration)
        .Field("EffectInterval", &TimedEffectComponent::EffectInterval);
    TypeRegistry::Record<AreaOfEffectData>("AreaOfEffectData")
        .Field("DamagePerSecond", &AreaOfEffectData::DamagePerSecond)
        .Field("AreaRadius", &AreaOfEffectData::AreaRadius)
        .Field("Duration", &AreaOfEffectData::Duration);
}

// Each check walks its array and stops at the first bad number. An empty array passes here; the
// check of the skill that uses it refuses it by its length.
void RegisterSubAssets() {
    TypeRegistry::Record<SkillBuffData>("SkillBuffData")
        .Field("permamentBuffComponent", &SkillBuffData::permamentBuffComponent)
        .Check([](const SkillBuffData& data) {
            // A power of -5 in the second entry is reported as
            // permamentBuffComponent[1].BuffPowerPercent.
            for (size_t i = 0; i < data.permamentBuffComponent.size(); ++i)
                CheckAmount("permamentBuffComponent", i, "BuffPowerPercent", data.permamentBuffComponent[i].BuffPowerPercent);
        });
    TypeRegistry::Record<SkillDamageData>("SkillDamageData")
        .Field("skillDamageComponents", &SkillDamageData::skillDamageComponents)
        .Check([](const SkillDamageData& data) {
            for (size_t i = 0; i < data.skillDamageComponents.size(); ++i) {
                CheckAmount("skillDamageComponents", i, "Damage", data.skillDamageComponents[i].Damage);
                CheckCount("skillDamageComponents", i, "TargetCount", data.skillDamageComponents[i].TargetCount);
            }
        });
    TypeRegistry::Record<TimedEffectData>("TimedEffectData")
        .Field("timedEffectComponents", &TimedEffectData::timedEffectComponents)
        .Check([](const TimedEffectData& data) {
            for (size_t i = 0; i < data.timedEffectComponents.size(); ++i) {
                CheckAmount("timedEffectComponents", i, "EffectDuration", data.timedEffectComponents[i].EffectDuration);
                CheckAmount("timedEffectComponents", i, "EffectInterval", data.timedEffectComponents[i].EffectInterval);
            }
        });
    TypeRegistry::Record<AreaOfEffectDamageData>("AreaOfEffectDamageData")
        .Field("areaOfEffectDatas", &AreaOfEffectDamageData::areaOfEffectDatas)
        .Check([](const AreaOfEffectDamageData& data) {
            for (size_t i = 0; i < data.areaOfEffectDatas.size(); ++i) {
                CheckAmount("areaOfEffectDatas", i, "DamagePerSecond", data.areaOfEffectDatas[i].DamagePerSecond);
                CheckAmount("areaOfEffectDatas", i, "AreaRadius", data.areaOfEffectDatas[i].AreaRadius);
                CheckAmount("areaOfEffectDatas", i, "Duration", data.areaOfEffectDatas[i].Duration);
            }
        });
    // The markers have no fields to register; their class alone is what CheckKind looks at.
    TypeRegistry::Record<DisposableEffectData>("DisposableEffectData");
    TypeRegistry::Record<SelfEffectData>("SelfEffectData");
}

void RegisterSkills() {
    auto buff = TypeRegistry::Record<BuffSkillTypeData>("BuffSkillTypeData");
    SkillFields(buff);
    buff.Check(CheckBuffSkill);
    auto damage = TypeRegistry::Record<DamageOverTimeSkillTypeData>("DamageOverTimeSkillTypeData");
    SkillFields(damage);
    damage.Check(CheckDamageSkill);
    // No check is attached, so this kind may leave sub-assets out and have text arrays of unequal
    // length; its GetValues throws without reading any sub-asset.
    auto basic = TypeRegistry::Record<BasicSkillTypeData>("BasicSkillTypeData");
    SkillFields(basic);
}

}  // namespace

void RegisterSkillDataTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register nothing twice, and a caller that arrives during the
    // first run waits for it to finish. If a step throws, the flag stays unset and the next call
    // starts over from the enums.
    std::call_once(once, [] {
        // The order goes from parts to wholes: enums, the entries that use them, the sub-assets
        // that hold arrays of entries, then the skills that refer to sub-assets.
        Enums::RegisterSharedEnums();
        RegisterRecords();
        RegisterSubAssets();
        RegisterSkills();
    });
}

}  // namespace Velmora::Skills
