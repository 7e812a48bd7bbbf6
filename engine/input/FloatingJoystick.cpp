/*
 * Turns a held press, the gamepads' left sticks and the movement keys into one pair of axes.
 * Update first settles which press holds the stick, then remembers what was down for the next
 * call, then works out the knob and compares the three sources. Telling a fresh press from an old
 * one rests on that memory, so Update has to run every frame.
 */
#include "engine/input/FloatingJoystick.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace Velmora::Input {

namespace {

float2 KeyboardAxes(const Keyboard& keys) {
    auto held = [&](Key a, Key b) { return keys.IsPressed(a) || keys.IsPressed(b) ? 1.0f : 0.0f; };
    float2 axes(held(Key::D, Key::RightArrow) - held(Key::A, Key::LeftArrow), held(Key::W, Key::UpArrow) - held(Key::S, Key::DownArrow));
    const float length = glm::length(axes);
    // W with D gives (1, 1), which becomes about (0.71, 0.71). Opposite keys cancel to length 0,
    // which must not be divided by.
    return length > 0.0f ? axes / length : axes;
}

}  // namespace

// What was down at the last update is kept on purpose of the fresh-press test: a finger or button
// still held from then must lift before it can take the stick again.
void FloatingJoystick::Reset() {
    _held = Held::None;
    _finger = -1;
    _axes = float2(0.0f);
    _source = Source::None;
}

void FloatingJoystick::Update(const InputSystem& input) {
    const Mouse& mouse = input.GetMouse();
    const Touchscreen& touch = input.GetTouchscreen();
    const bool mouseDown = mouse.IsPressed(MouseButton::Left);
    // Screen y grows downwards, so on a screen 1000 high an ActiveArea of 0.4 accepts presses from
    // y = 600 down.
    const float areaTop = input.ScreenSize().y * (1.0f - std::clamp(ActiveArea, 0.0f, 1.0f));
    auto inArea = [&](const float2& position) {
        return input.ScreenSize().y > 0.0f && position.y >= areaTop && !(TakenByInterface && TakenByInterface(position));
    };

    // Fresh presses only: a button or finger that went down outside the area never takes it over.
    uint32_t touchesNow = 0;
    for (int slot = 0; slot < Touchscreen::MaxTouches; ++slot)
        if (touch.Touches()[size_t(slot)].Pressed) touchesNow |= 1u << slot;

    // Ended holds are dropped before the search, so a new press can take over within the same
    // update.
    if (_held == Held::Mouse && !mouseDown) _held = Held::None;
    if (_held == Held::Touch && !touch.SlotOf(_finger)) _held = Held::None;
    if (_held == Held::None) {
        for (int slot = 0; slot < Touchscreen::MaxTouches && _held == Held::None; ++slot) {
            const Touchscreen::Touch& t = touch.Touches()[size_t(slot)];
            // A slot lifted and taken by another finger between two updates is a fresh press too.
            const bool fresh = (touchesNow & (1u << slot)) &&
                               (!(_touchesSeen & (1u << slot)) || _fingersSeen[size_t(slot)] != t.FingerId);
            if (fresh && inArea(t.Position)) {
                _held = Held::Touch;
                _finger = t.FingerId;
                _base = t.Position;
            }
        }
        // The mouse is tried after the touches, so a fresh finger wins over a fresh click.
        if (_held == Held::None && mouseDown && !_mouseWasDown && inArea(mouse.Position())) {
            _held = Held::Mouse;
            _base = mouse.Position();
        }
    }
    _mouseWasDown = mouseDown;
    _touchesSeen = touchesNow;
    for (int slot = 0; slot < Touchscreen::MaxTouches; ++slot) _fingersSeen[size_t(slot)] = touch.Touches()[size_t(slot)].FingerId;

    float2 pointer(0.0f);
    if (_held != Held::None) {
        // SlotOf has a value here: a hold whose finger was gone was dropped above, and a new one
        // came from a pressed slot.
        const float2 at = _held == Held::Mouse ? mouse.Position() : touch.Touches()[size_t(*touch.SlotOf(_finger))].Position;
        float2 offset = at - _base;
        const float radius = std::max(Radius, 1e-3f);
        const float length = glm::length(offset);
        // With a radius of 100, an offset of (300, 400) has length 500 and shrinks to (60, 80),
        // which gives axes of (0.6, -0.8).
        if (length > radius) offset *= radius / length;
        _knob = _base + offset;
        // Screen y grows downwards; the axes' up is positive.
        pointer = float2(offset.x, -offset.y) / radius;
    } else {
        _knob = _base;
    }

    float2 pad(0.0f);
    for (const Gamepad* gamepad : input.Gamepads()) {
        const float2 stick = gamepad->Stick(GamepadStick::Left);
        if (glm::length(stick) > glm::length(pad)) pad = stick;
    }
    const float2 keys = KeyboardAxes(input.GetKeyboard());

    _axes = pointer;
    _source = _held != Held::None ? Source::Pointer : Source::None;
    if (glm::length(pad) > glm::length(_axes)) {
        _axes = pad;
        _source = Source::Gamepad;
    }
    if (glm::length(keys) > glm::length(_axes)) {
        _axes = keys;
        _source = Source::Keyboard;
    }
    _axes = glm::clamp(_axes, float2(-1.0f), float2(1.0f));
}

}  // namespace Velmora::Input
