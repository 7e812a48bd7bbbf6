// A gamepad: two sticks (-1..1, y up), a d-pad, face and shoulder buttons and two triggers (0..1).
// Values are taken as given: the input system's SDL feed applies the stick dead zone before it
// sets them, and a test sets exactly what it wants to see.
#pragma once

#include <array>

#include "engine/input/InputDevice.h"

namespace Velmora::Input {

enum class GamepadButton : uint8_t {
    South, East, West, North,
    LeftShoulder, RightShoulder, LeftStickPress, RightStickPress,
    Start, Select,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

enum class GamepadStick : uint8_t { Left, Right };
enum class GamepadTrigger : uint8_t { Left, Right };

// Control ids: the buttons by their value, then these.
enum class GamepadControl : int {
    LeftStick = int(GamepadButton::Count), RightStick, Dpad, LeftTrigger, RightTrigger,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight, LeftStickX, LeftStickY,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight, RightStickX, RightStickY,
    Count
};

class Gamepad : public InputDevice {
public:
    explicit Gamepad(std::string name = "Gamepad") : InputDevice(DeviceLayout::Gamepad, std::move(name)) {}

    float2 Stick(GamepadStick stick) const { return _sticks[int(stick)]; }
    float Trigger(GamepadTrigger trigger) const { return _triggers[int(trigger)]; }
    bool IsPressed(GamepadButton button) const { return _buttons[size_t(button)]; }
    // The d-pad as a vector, each axis -1, 0 or 1.
    float2 Dpad() const;

    // Components are clamped to -1..1 (triggers to 0..1).
    void SetStick(GamepadStick stick, const float2& value);
    void SetTrigger(GamepadTrigger trigger, float value);
    void SetButton(GamepadButton button, bool pressed);
    // Everything back at rest.
    void Reset();

    float4 ReadControl(int id) const override;

private:
    std::array<float2, 2> _sticks{float2(0.0f), float2(0.0f)};
    std::array<float, 2> _triggers{0.0f, 0.0f};
    std::array<bool, size_t(GamepadButton::Count)> _buttons{};
};

}  // namespace Velmora::Input
