/*
 * Holds the state of the keyboard, mouse, touchscreen and gamepad and serves it to the bindings in
 * one common form. Setters compare first and call NotifyChanged only when the stored state really
 * changes, and they store before they notify, so a listener reads the new state. ReadControl turns
 * a numeric control id into a float4: scalars and buttons sit in x, vectors in x and y, and an
 * unknown id reads as zero.
 */
#include <algorithm>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Velmora::Input {

namespace {

float4 Scalar(float value) { return float4(value, 0.0f, 0.0f, 0.0f); }
float4 Vector(const float2& value) { return float4(value, 0.0f, 0.0f); }

}  // namespace

void Keyboard::SetKey(Key key, bool pressed) {
    if (_pressed[size_t(key)] == pressed) return;
    _pressed[size_t(key)] = pressed;
    NotifyChanged();
}

// Releases everything with a single notification, however many keys were down, and with none when
// nothing was pressed.
void Keyboard::ReleaseAll() {
    if (std::none_of(_pressed.begin(), _pressed.end(), [](bool p) { return p; })) return;
    _pressed.fill(false);
    NotifyChanged();
}

float4 Keyboard::ReadControl(int id) const {
    return id >= 0 && id < KeyCount ? Scalar(_pressed[size_t(id)] ? 1.0f : 0.0f) : float4(0.0f);
}

void Mouse::SetPosition(const float2& position) {
    if (_position == position) return;
    _position = position;
    NotifyChanged();
}

void Mouse::SetButton(MouseButton button, bool pressed) {
    if (_buttons[int(button)] == pressed) return;
    _buttons[int(button)] = pressed;
    NotifyChanged();
}

// Scroll adds up until ResetScroll, so two events of (0, 1) read as (0, 2). Without the reset the
// control would go on reading as actuated after the wheel stops.
void Mouse::AddScroll(const float2& delta) {
    if (delta == float2(0.0f)) return;
    _scroll += delta;
    NotifyChanged();
}

void Mouse::ResetScroll() {
    if (_scroll == float2(0.0f)) return;
    _scroll = float2(0.0f);
    NotifyChanged();
}

float4 Mouse::ReadControl(int id) const {
    switch (MouseControl(id)) {
        case MouseControl::Position: return Vector(_position);
        case MouseControl::LeftButton: return Scalar(_buttons[0] ? 1.0f : 0.0f);
        case MouseControl::RightButton: return Scalar(_buttons[1] ? 1.0f : 0.0f);
        case MouseControl::MiddleButton: return Scalar(_buttons[2] ? 1.0f : 0.0f);
        case MouseControl::Scroll: return Vector(_scroll);
    }
    // The switch has no default, so ids outside the enum arrive here.
    return float4(0.0f);
}

// Only pressed slots count: a lifted slot keeps its old FingerId, which would otherwise still
// match.
std::optional<int> Touchscreen::SlotOf(int64_t fingerId) const {
    for (int slot = 0; slot < MaxTouches; ++slot)
        if (_touches[size_t(slot)].Pressed && _touches[size_t(slot)].FingerId == fingerId) return slot;
    return std::nullopt;
}

// Returns the slot the finger occupies, or nothing when all slots are pressed. A finger that is
// already down is treated as a move and keeps its slot.
std::optional<int> Touchscreen::Press(int64_t fingerId, const float2& position) {
    if (const auto slot = SlotOf(fingerId)) {
        Move(fingerId, position);
        return slot;
    }
    // Taken before the slot is written, because afterwards at least one touch is pressed.
    const bool first = std::none_of(_touches.begin(), _touches.end(), [](const Touch& t) { return t.Pressed; });
    // A finger that lands beside others keeps out of the lifted primary's slot while another is
    // free: the pointer reads that slot, and it must stay the primary's lift, not become a press.
    std::optional<int> free;
    // Example: the primary was slot 0 and has lifted while slot 1 is still pressed. Slot 0 is
    // noted but the search goes on, slot 1 is skipped, and slot 2 replaces slot 0 as the choice.
    // If no other slot were free, slot 0 would remain the choice. With no finger down, the first
    // slot is taken at once.
    for (int slot = 0; slot < MaxTouches; ++slot) {
        if (_touches[size_t(slot)].Pressed) continue;
        if (!free || *free == _primary) free = slot;
        if (first || slot != _primary) break;
    }
    if (!free) return std::nullopt;
    _touches[size_t(*free)] = Touch{fingerId, position, true};
    if (first) _primary = *free;
    NotifyChanged();
    return free;
}

void Touchscreen::Move(int64_t fingerId, const float2& position) {
    const auto slot = SlotOf(fingerId);
    if (!slot || _touches[size_t(*slot)].Position == position) return;
    _touches[size_t(*slot)].Position = position;
    NotifyChanged();
}

void Touchscreen::Release(int64_t fingerId) {
    const auto slot = SlotOf(fingerId);
    if (!slot) return;
    // Position and FingerId stay as they were, so the position control still reads the place of
    // the lift.
    _touches[size_t(*slot)].Pressed = false;
    NotifyChanged();
}

void Touchscreen::ReleaseAll() {
    bool any = false;
    for (Touch& touch : _touches) {
        any = any || touch.Pressed;
        touch.Pressed = false;
    }
    if (any) NotifyChanged();
}

float4 Touchscreen::ReadControl(int id) const {
    if (id < 0 || id >= MaxTouches * 2) return float4(0.0f);
    // Two ids per slot, the even one for position and the odd one for press: id 4 is the position
    // of slot 2 and id 5 its press.
    const Touch& touch = _touches[size_t(id / 2)];
    return id % 2 == 0 ? Vector(touch.Position) : Scalar(touch.Pressed ? 1.0f : 0.0f);
}

float2 Gamepad::Dpad() const {
    // Opposite directions held together cancel to 0.
    auto axis = [this](GamepadButton negative, GamepadButton positive) {
        return (IsPressed(positive) ? 1.0f : 0.0f) - (IsPressed(negative) ? 1.0f : 0.0f);
    };
    return float2(axis(GamepadButton::DpadLeft, GamepadButton::DpadRight), axis(GamepadButton::DpadDown, GamepadButton::DpadUp));
}

void Gamepad::SetStick(GamepadStick stick, const float2& value) {
    // Each component is clamped on its own, so (1, 1) stays as it is with a length of about 1.41.
    // Clamping before the comparison means that 1.5 followed by 1.2 notifies once, as both are
    // stored as 1.
    const float2 clamped = glm::clamp(value, float2(-1.0f), float2(1.0f));
    if (_sticks[int(stick)] == clamped) return;
    _sticks[int(stick)] = clamped;
    NotifyChanged();
}

void Gamepad::SetTrigger(GamepadTrigger trigger, float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (_triggers[int(trigger)] == clamped) return;
    _triggers[int(trigger)] = clamped;
    NotifyChanged();
}

void Gamepad::SetButton(GamepadButton button, bool pressed) {
    if (_buttons[size_t(button)] == pressed) return;
    _buttons[size_t(button)] = pressed;
    NotifyChanged();
}

void Gamepad::Reset() {
    const bool atRest = _sticks[0] == float2(0.0f) && _sticks[1] == float2(0.0f) && _triggers[0] == 0.0f &&
                        _triggers[1] == 0.0f && std::none_of(_buttons.begin(), _buttons.end(), [](bool b) { return b; });
    if (atRest) return;
    _sticks = {float2(0.0f), float2(0.0f)};
    _triggers = {0.0f, 0.0f};
    _buttons.fill(false);
    NotifyChanged();
}

float4 Gamepad::ReadControl(int id) const {
    // Button ids come first because GamepadControl starts at GamepadButton::Count; an id below
    // that value is a plain index into _buttons.
    if (id >= 0 && id < int(GamepadButton::Count)) return Scalar(_buttons[size_t(id)] ? 1.0f : 0.0f);
    const float2 left = _sticks[0], right = _sticks[1];
    switch (GamepadControl(id)) {
        case GamepadControl::LeftStick: return Vector(left);
        case GamepadControl::RightStick: return Vector(right);
        case GamepadControl::Dpad: return Vector(Dpad());
        case GamepadControl::LeftTrigger: return Scalar(_triggers[0]);
        case GamepadControl::RightTrigger: return Scalar(_triggers[1]);
        // The directional controls are halves of an axis and never negative. With the left stick
        // at (-0.6, 0.3), LeftStickLeft reads 0.6, LeftStickRight 0, LeftStickUp 0.3 and
        // LeftStickDown 0, while LeftStickX keeps its sign.
        case GamepadControl::LeftStickUp: return Scalar(std::max(0.0f, left.y));
        case GamepadControl::LeftStickDown: return Scalar(std::max(0.0f, -left.y));
        case GamepadControl::LeftStickLeft: return Scalar(std::max(0.0f, -left.x));
        case GamepadControl::LeftStickRight: return Scalar(std::max(0.0f, left.x));
        case GamepadControl::LeftStickX: return Scalar(left.x);
        case GamepadControl::LeftStickY: return Scalar(left.y);
        case GamepadControl::RightStickUp: return Scalar(std::max(0.0f, right.y));
        case GamepadControl::RightStickDown: return Scalar(std::max(0.0f, -right.y));
        case GamepadControl::RightStickLeft: return Scalar(std::max(0.0f, -right.x));
        case GamepadControl::RightStickRight: return Scalar(std::max(0.0f, right.x));
        case GamepadControl::RightStickX: return Scalar(right.x);
        case GamepadControl::RightStickY: return Scalar(right.y);
        default: return float4(0.0f);
    }
}

}  // namespace Velmora::Input
