// Which player setting a switch of the settings panel flips.
#pragma once

#include <cstdint>

namespace Velmora::Frontend {

enum class SettingType : int32_t {
    None = 0,
    Sound = 1,
    Vibration = 2,
};

}  // namespace Velmora::Frontend
