/*
 * Adds experience to a running count and turns it into levels. SumXp settles the count, threshold
 * and level first and only then raises the events, so handlers that read the container back see
 * finished values. Check runs over the loaded fields, and the thresholds it admits are the ones
 * NextMaxXp later multiplies.
 */
#include "game/core/containers/XpDataContainerSO.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/FieldError.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::DataContainers {

namespace {

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();

void CheckThreshold(const char* field, int32_t threshold) {
    if (threshold < 1) throw Scenes::FieldError::At(field, "a threshold below 1 would level up on every pick-up");
}

}  // namespace

void XpDataContainerSO::SumXp(int32_t xpValue) {
    // Widened to 64 bits because two large 32-bit values can add up to more than int32_t holds.
    const int64_t sum = int64_t(_currentXp) + int64_t(xpValue);
    // Reaching the threshold exactly counts: with the default fields, 7 + 3 = 10 gives level 2,
    // experience 0 and a threshold of 13.
    if (sum >= _maxXp) {
        _currentXp = 0;
        _maxXp = NextMaxXp(_maxXp, _xpMultiplier);
        // The level stays at the largest int32_t instead of overflowing; its handlers are still
        // told.
        if (_currentLevel < MaxInt) ++_currentLevel;
        OnLevelValueChanged.Invoke(_currentLevel);
    } else {
        // Below the threshold the sum fits above, but a negative pick-up could still pass the bottom.
        _currentXp = int32_t(std::max<int64_t>(sum, MinInt));
    }
    OnXpValueChanged.Invoke(_currentXp, _maxXp);
}

void XpDataContainerSO::SetDefaultValues() {
    _currentXp = 0;
    _maxXp = _defaultMaxXp;
    _currentLevel = _defaultLevel;
}

int32_t XpDataContainerSO::NextMaxXp(int32_t maxXp, float xpMultiplier) {
    const float product = xpMultiplier * float(maxXp);
    // 17 * 1.3 = 22.1 becomes 22, and 3 * 1.5 = 4.5 becomes 4.
    const float rounded = std::nearbyint(product);  // the default rounding mode: half to even
    // The bound is 2^31, since MaxInt itself has no exact float; converting anything from there up
    // to int32_t would be undefined.
    if (!(rounded < 2147483648.0f)) return MaxInt;    // also what a product that is not a number gives
    if (rounded < -2147483648.0f) return MinInt;
    return int32_t(rounded);
}

void XpDataContainerSO::Register() {
    Scenes::TypeRegistry::Record<XpDataContainerSO>("XpDataContainerSO")
        .Field("_currentXp", &XpDataContainerSO::_currentXp)
        .Field("_maxXp", &XpDataContainerSO::_maxXp)
        .Field("_xpMultiplier", &XpDataContainerSO::_xpMultiplier)
        .Field("_currentLevel", &XpDataContainerSO::_currentLevel)
        .Field("_defaultMaxXp", &XpDataContainerSO::_defaultMaxXp)
        .Field("_defaultLevel", &XpDataContainerSO::_defaultLevel)
        .Check([](const XpDataContainerSO& container) {
            CheckThreshold("_maxXp", container._maxXp);
            CheckThreshold("_defaultMaxXp", container._defaultMaxXp);
            // Written as a negated >= so that NaN, which fails every comparison, is rejected too;
            // isfinite then catches infinity.
            if (!(container._xpMultiplier >= 1.0f) || !std::isfinite(container._xpMultiplier))
                throw Scenes::FieldError::At("_xpMultiplier", "the threshold grows with each level: a multiplier is a number of 1 or more");
        });
}

}  // namespace Velmora::DataContainers
