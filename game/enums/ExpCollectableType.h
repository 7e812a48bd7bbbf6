// ExpCollectableType: the rarity tier of a drop, experience or gold alike. Enemy spawn entries and
// the drop tables keep it as a plain integer, so the values must not change.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class ExpCollectableType : int32_t {
    None = 0,
    Common = 1,
    Rare = 2,
    Legend = 3,
};

}  // namespace Velmora::Enums
