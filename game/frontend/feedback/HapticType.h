// The kinds of vibration the game asks for.
#pragma once

#include <cstdint>

namespace Velmora::Feedback {

enum class HapticType : int32_t {
    NONE = 0,
    Vibrate = 1,
    VibrateNope = 2,
    VibratePeek = 3,
    VibratePop = 4,
};

}  // namespace Velmora::Feedback
