// BarFill: the share of a bar to fill for (current, max): current / max held to [0, 1]. A bar with
// no maximum (0, or below) has nothing to show and reads empty instead of a division by zero.
#pragma once

#include <algorithm>
#include <cmath>

namespace Velmora::Hud {

inline float BarFill(float current, float max) {
    if (!(max > 0.0f) || !std::isfinite(max) || !std::isfinite(current)) return 0.0f;
    return std::clamp(current / max, 0.0f, 1.0f);
}

}  // namespace Velmora::Hud
