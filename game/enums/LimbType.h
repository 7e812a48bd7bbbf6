// LimbType: the kind of a limb and of the effect it produces. Stored in inventory records, prices
// and remains, so the values must not change.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class LimbType : int32_t {
    NONE = 0,
    Melee = 1,
    Range = 2,
    Defense = 3,
    Special = 4,
    RangeStart = 5,
    Thunder = 6,
    FireArrow = 7,
    Poison = 8,
    Guardian = 9,
};

}  // namespace Velmora::Enums
