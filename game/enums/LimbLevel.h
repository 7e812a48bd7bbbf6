// LimbLevel: the rarity level of a limb item in the lobby. Slot records store it as an integer, so
// the values must not change.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class LimbLevel : int32_t {
    NONE = 0,
    Common = 1,
    Rare = 2,
    Legend = 3,
};

}  // namespace Velmora::Enums
