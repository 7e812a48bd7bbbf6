// UltiCollectableType: the kind of a special collectable. The drop table stores it as an integer;
// note that None is -1 and the real kinds count from 0, unlike the drop tiers.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class UltiCollectableType : int32_t {
    None = -1,
    Bomb = 0,
    Health = 1,
    Magnet = 2,
};

}  // namespace Velmora::Enums
