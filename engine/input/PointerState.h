// The pointer as the interface sees it: the mouse, or the primary finger while the touch screen is
// the pointer last used. Window pixels, top-left origin.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Input {

struct PointerState {
    float2 Position{0.0f};
    bool Pressed = false;  // the left button, or the finger being down
    bool RightPressed = false;
    bool MiddlePressed = false;
    float2 Scroll{0.0f};  // this frame's wheel turn
    bool IsTouch = false;
};

}  // namespace Velmora::Input
