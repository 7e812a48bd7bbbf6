// One line of an input script (see InputScript.h): when it runs, what it does and where.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace Velmora::Input {

struct InputScriptStep {
    enum class Device : uint8_t { Key, PadButton, PadStick, PadTrigger, Mouse, Touch, Wait };
    enum class Action : uint8_t { Down, Up, Tap, Move, Set };

    int Line = 0;
    double When = 0.0;      // seconds from the start, or after the previous step when Relative
    bool Relative = false;
    std::optional<double> Every;  // repeats from When on with this period

    Device On = Device::Key;
    Action Do = Action::Down;
    Input::Key Key = Input::Key::A;
    GamepadButton Button = GamepadButton::South;
    bool Right = false;        // which stick or trigger
    float2 Value{0.0f};        // stick (x, y up) or trigger (x)
    int64_t Finger = 0;

    // Where a pointer step lands: a window pixel, or the centre of a named interface element
    // ("Canvas/Panel/Button"). Neither: where the pointer already is.
    std::optional<float2> Position;
    std::string Element;

    // The line as written, for logs.
    std::string Text;
};

}  // namespace Velmora::Input
