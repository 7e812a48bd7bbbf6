// The player's experience container as its users hold it: the counts, the level and their change
// notices come with the container itself; this base is what the resource factory hands out.
// Asset record types that are experience containers derive from it.
#pragma once

#include <cstdint>

#include "engine/core/Delegate.h"

namespace Velmora::Abstracts::DataContainers {

class IXpDataContainer {
public:
    // Told (current, max) after every sum.
    using XpValueChangedHandler = Core::Delegate<void(int32_t, int32_t)>;
    // Told the new level on each level-up.
    using LevelValueChangedHandler = Core::Delegate<void(int32_t)>;

    virtual ~IXpDataContainer() = default;

    virtual int32_t CurrentXp() const = 0;
    virtual int32_t MaxXp() const = 0;
    virtual int32_t CurrentLevel() const = 0;

    virtual void AddOnXpValueChanged(XpValueChangedHandler handler) = 0;
    virtual void RemoveOnXpValueChanged(const XpValueChangedHandler& handler) = 0;
    virtual void AddOnLevelValueChanged(LevelValueChangedHandler handler) = 0;
    virtual void RemoveOnLevelValueChanged(const LevelValueChangedHandler& handler) = 0;

    virtual void SumXp(int32_t xpValue) = 0;
    virtual void SetDefaultValues() = 0;
};

}  // namespace Velmora::Abstracts::DataContainers
