// BuffType: which player statistic a buff skill raises. Stored in the buff skill data assets, so the
// values must not change.
#pragma once

#include <cstdint>

namespace Velmora::Enums {

enum class BuffType : int32_t {
    Health = 0,
    AttackDamage = 1,
    AttackSpeed = 2,
    MovementSpeed = 3,
    MagnetPower = 4,
};

}  // namespace Velmora::Enums
