// The mouse, in window pixels with the origin at the top left. Scroll is what the wheel turned
// this frame (notches; y up is away from the user) and goes back to zero when the next frame's
// events are pumped.
#pragma once

#include "engine/input/InputDevice.h"

namespace Velmora::Input {

enum class MouseButton : uint8_t { Left, Right, Middle };

enum class MouseControl : int { Position, LeftButton, RightButton, MiddleButton, Scroll };

class Mouse final : public InputDevice {
public:
    Mouse() : InputDevice(DeviceLayout::Mouse, "Mouse") {}

    float2 Position() const { return _position; }
    bool IsPressed(MouseButton button) const { return _buttons[int(button)]; }
    float2 Scroll() const { return _scroll; }

    void SetPosition(const float2& position);
    void SetButton(MouseButton button, bool pressed);
    void AddScroll(const float2& delta);
    void ResetScroll();

    float4 ReadControl(int id) const override;

private:
    float2 _position{0.0f};
    bool _buttons[3] = {false, false, false};
    float2 _scroll{0.0f};
};

}  // namespace Velmora::Input
