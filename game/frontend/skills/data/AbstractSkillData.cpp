/*
 * Clamps skill levels to array indexes and picks a level's panel texts, each array by its own
 * length.
 */
#include "game/frontend/skills/data/AbstractSkillData.h"

namespace Velmora::Skills {

namespace {

std::string TextAt(const AbstractSkillData& data, const std::vector<std::string>& texts, int32_t skillLevel) {
    const int32_t index = data.GetIndexLevel(int32_t(texts.size()), skillLevel);
    return index < 0 ? std::string() : texts[size_t(index)];
}

}  // namespace

int32_t AbstractSkillData::LevelToIndex(int32_t skillLevel, int32_t max) const {
    // With max 3, level -2 gives 0 and level 5 gives 2. With max 0 the result is -1 for any level,
    // which EntryAt turns into an exception.
    if (skillLevel < 0) return max > 0 ? 0 : -1;
    if (skillLevel > max - 1) return max - 1;
    return skillLevel;
}

int32_t AbstractSkillData::GetIndexLevel(int32_t length, int32_t skillLevel) const {
    // Testing for an empty array first lets the lines below rely on a last entry.
    if (length <= 0) return -1;
    if (skillLevel >= length) return length - 1;
    if (skillLevel < 0) return 0;
    return skillLevel;
}

SkillCanvasData AbstractSkillData::GetCanvasData(int32_t skillLevel) const {
    return {TextAt(*this, SkillName, skillLevel), TextAt(*this, SkillDescription, skillLevel), TextAt(*this, SkillIcon, skillLevel)};
}

}  // namespace Velmora::Skills
