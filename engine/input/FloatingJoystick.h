// The on-screen joystick of the fight. A press (finger or left mouse button) that begins in the
// lower ActiveArea of the screen puts the base there; while it is held the knob follows the
// pointer, kept within Radius of the base. Releasing hides it and the axes go back to zero. A
// press that begins above the area, or on something of the interface that takes it (a button, an
// open panel: TakenByInterface), is ignored for as long as it is held.
//
// The gamepads' left sticks and the WASD and arrow keys feed the same axes: each update the
// strongest of the three sources wins (the longest vector; on a tie the pointer, then the
// gamepad, then the keys), so a resting stick never masks the keys and nothing is summed past 1.
// The keys give a unit vector (diagonals normalised).
//
// Updated once a frame by InputSystem::Update, after the frame's events.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/Touchscreen.h"

namespace Velmora::Input {

class InputSystem;

class FloatingJoystick {
public:
    enum class Source : uint8_t { None, Pointer, Gamepad, Keyboard };

    float Radius = 100.0f;     // window pixels
    float ActiveArea = 0.5f;   // the lower part of the screen a press may begin in, 0..1
    // Whether the interface takes a press at a window position; unset, it takes none.
    std::function<bool(float2)> TakenByInterface;

    // -1..1, right and up positive.
    float Horizontal() const { return _axes.x; }
    float Vertical() const { return _axes.y; }
    float2 Axes() const { return _axes; }
    Source ActiveSource() const { return _source; }

    // For drawing: shown while a press holds it.
    bool Active() const { return _held != Held::None; }
    float2 BasePosition() const { return _base; }
    float2 KnobPosition() const { return _knob; }

    void Update(const InputSystem& input);
    // Lets go of the press and zeroes the axes, as when the fight pauses.
    void Reset();

private:
    enum class Held : uint8_t { None, Mouse, Touch };

    Held _held = Held::None;
    int64_t _finger = -1;
    bool _mouseWasDown = false;
    uint32_t _touchesSeen = 0;  // slots that were down at the last update
    std::array<int64_t, Touchscreen::MaxTouches> _fingersSeen{};  // and the finger in each
    float2 _base{0.0f};
    float2 _knob{0.0f};
    float2 _axes{0.0f};
    Source _source = Source::None;
};

}  // namespace Velmora::Input
