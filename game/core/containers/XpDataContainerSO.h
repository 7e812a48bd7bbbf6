// XpDataContainerSO: the experience the player gathers towards the next level, the level, and the
// threshold that grows by _xpMultiplier with every level. A data asset, so that every script that
// loads it by its path shares one container; the counts live in memory only. Experience above the
// threshold is dropped at a level-up, and one sum gains at most one level. Main thread only.
//
// Designer data is checked when the asset loads: thresholds below 1 would level up on every
// pick-up, and a multiplier below 1 (or not a number) would let the threshold shrink.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/core/factories/IXpDataContainer.h"

namespace Velmora::DataContainers {

class XpDataContainerSO : public Abstracts::DataContainers::IXpDataContainer {
public:
    int32_t CurrentXp() const override { return _currentXp; }
    int32_t MaxXp() const override { return _maxXp; }
    int32_t CurrentLevel() const override { return _currentLevel; }

    void AddOnXpValueChanged(XpValueChangedHandler handler) override { OnXpValueChanged.Add(std::move(handler)); }
    void RemoveOnXpValueChanged(const XpValueChangedHandler& handler) override { OnXpValueChanged.Remove(handler); }
    void AddOnLevelValueChanged(LevelValueChangedHandler handler) override { OnLevelValueChanged.Add(std::move(handler)); }
    void RemoveOnLevelValueChanged(const LevelValueChangedHandler& handler) override { OnLevelValueChanged.Remove(handler); }

    // The level subscribers are told before the experience subscribers, who are told every time.
    void SumXp(int32_t xpValue) override;
    // Back to the defaults without telling anyone; the multiplier stays.
    void SetDefaultValues() override;

    // The threshold after `maxXp`: the single-precision product rounded half to even, held at the
    // ends of the 32-bit range.
    static int32_t NextMaxXp(int32_t maxXp, float xpMultiplier);

    // Registers the record type "XpDataContainerSO" for data assets.
    static void Register();

private:
    int32_t _currentXp = 0;
    int32_t _maxXp = 10;
    float _xpMultiplier = 1.3f;
    int32_t _currentLevel = 1;
    int32_t _defaultMaxXp = 10;
    int32_t _defaultLevel = 1;
    Core::Event<int32_t, int32_t> OnXpValueChanged;
    Core::Event<int32_t> OnLevelValueChanged;
};

}  // namespace Velmora::DataContainers
