/*
 * Translates control names from binding paths into the integer ids that a device of the given
 * layout is read by, and forwards a device's changes to its input system. ResolveControls picks a
 * resolver by layout; the resolver appends ids to the caller's vector and returns whether the name
 * is known. True with no id added therefore means a valid name that has no control behind it. An
 * id has a meaning only together with its layout.
 */
#include "engine/input/InputDevice.h"

#include <array>
#include <charconv>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Velmora::Input {

namespace {

// Indexed by the numeric value of DeviceLayout in both directions, so the order must match the
// enum: Gamepad is entry 3 in both. A new layout needs its name at the same position.
constexpr std::array<std::string_view, 7> LayoutNames = {"Keyboard", "Mouse",    "Touchscreen", "Gamepad",
                                                         "Pen",      "Joystick", "XRController"};

// Returns true so that a resolver can add an id and report success in one return expression.
bool Add(std::vector<int>& ids, int id) {
    ids.push_back(id);
    return true;
}

bool ResolveKeyboard(std::string_view control, std::vector<int>& ids) {
    if (control == "{Submit}") return Add(ids, int(Key::Enter));
    if (control == "{Cancel}") return Add(ids, int(Key::Escape));
    const auto key = KeyFromName(control);
    // An unknown key stops at the left operand, so nothing is added and the result is false.
    return key && Add(ids, int(*key));
}

bool ResolveMouse(std::string_view control, std::vector<int>& ids) {
    if (control == "position") return Add(ids, int(MouseControl::Position));
    if (control == "leftButton") return Add(ids, int(MouseControl::LeftButton));
    if (control == "rightButton") return Add(ids, int(MouseControl::RightButton));
    if (control == "middleButton") return Add(ids, int(MouseControl::MiddleButton));
    if (control == "scroll") return Add(ids, int(MouseControl::Scroll));
    // The mouse accepts the two usage names but adds no id for them, so they count as known and
    // never actuate.
    return control == "{Submit}" || control == "{Cancel}";
}

bool ResolveTouchscreen(std::string_view control, std::vector<int>& ids) {
    if (control == "{Submit}" || control == "{Cancel}") return true;
    if (!control.starts_with("touch")) return false;
    const std::string_view rest = control.substr(5);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view which = rest.substr(0, slash);
    const std::string_view part = rest.substr(slash + 1);
    if (part != "position" && part != "press") return false;
    const int offset = part == "press" ? 1 : 0;
    if (which == "*") {
        for (int slot = 0; slot < Touchscreen::MaxTouches; ++slot) ids.push_back(slot * 2 + offset);
        return true;
    }
    int slot = -1;
    // The digits must fill the whole piece: "touch1x/press" stops at the x and is refused, and
    // "touch/press" has no digits and fails with an error. The range check keeps the id within the
    // slots the screen has.
    const auto [end, error] = std::from_chars(which.data(), which.data() + which.size(), slot);
    if (error != std::errc() || end != which.data() + which.size() || slot < 0 || slot >= Touchscreen::MaxTouches)
        return false;
    return Add(ids, slot * 2 + offset);
}

// Buttons and the other controls share one list of ints, so GamepadButton and GamepadControl
// values must not overlap. The script parser relies on this too when it takes an id below
// GamepadButton::Count for a button.
bool ResolveGamepad(std::string_view control, std::vector<int>& ids) {
    struct Name {
        std::string_view name;
        int id;
    };
    static constexpr Name Names[] = {
        {"buttonSouth", int(GamepadButton::South)},
        {"buttonEast", int(GamepadButton::East)},
        {"buttonWest", int(GamepadButton::West)},
        {"buttonNorth", int(GamepadButton::North)},
        {"leftShoulder", int(GamepadButton::LeftShoulder)},
        {"rightShoulder", int(GamepadButton::RightShoulder)},
        {"leftStickPress", int(GamepadButton::LeftStickPress)},
        {"rightStickPress", int(GamepadButton::RightStickPress)},
        {"start", int(GamepadButton::Start)},
        {"select", int(GamepadButton::Select)},
        {"dpad/up", int(GamepadButton::DpadUp)},
        {"dpad/down", int(GamepadButton::DpadDown)},
        {"dpad/left", int(GamepadButton::DpadLeft)},
        {"dpad/right", int(GamepadButton::DpadRight)},
        {"leftStick", int(GamepadControl::LeftStick)},
        {"rightStick", int(GamepadControl::RightStick)},
        {"dpad", int(GamepadControl::Dpad)},
        {"leftTrigger", int(GamepadControl::LeftTrigger)},
        {"rightTrigger", int(GamepadControl::RightTrigger)},
        {"leftStick/up", int(GamepadControl::LeftStickUp)},
        {"leftStick/down", int(GamepadControl::LeftStickDown)},
        {"leftStick/left", int(GamepadControl::LeftStickLeft)},
        {"leftStick/right", int(GamepadControl::LeftStickRight)},
        {"leftStick/x", int(GamepadControl::LeftStickX)},
        {"leftStick/y", int(GamepadControl::LeftStickY)},
        {"rightStick/up", int(GamepadControl::RightStickUp)},
        {"rightStick/down", int(GamepadControl::RightStickDown)},
        {"rightStick/left", int(GamepadControl::RightStickLeft)},
        {"rightStick/right", int(GamepadControl::RightStickRight)},
        {"rightStick/x", int(GamepadControl::RightStickX)},
        {"rightStick/y", int(GamepadControl::RightStickY)},
        {"{Submit}", int(GamepadButton::South)},
        {"{Cancel}", int(GamepadButton::East)},
    };
    // Names are compared whole, so "leftStick" does not catch "leftStick/up" and the order of the
    // table does not matter.
    for (const Name& name : Names)
        if (name.name == control) return Add(ids, name.id);
    return false;
}

}  // namespace

// The layout is used as an index without a range check, so it must be one of the enumerators.
std::string_view LayoutName(DeviceLayout layout) { return LayoutNames[size_t(layout)]; }

std::optional<DeviceLayout> LayoutFromName(std::string_view name) {
    for (size_t i = 0; i < LayoutNames.size(); ++i)
        if (LayoutNames[i] == name) return DeviceLayout(i);
    return std::nullopt;
}

// Appends without clearing, so results of several calls can be gathered in one vector; a caller
// that counts the ids must start with an empty one. When the result is false, ids is left as it
// was.
bool ResolveControls(DeviceLayout layout, std::string_view control, std::vector<int>& ids) {
    switch (layout) {
        case DeviceLayout::Keyboard: return ResolveKeyboard(control, ids);
        case DeviceLayout::Mouse: return ResolveMouse(control, ids);
        case DeviceLayout::Touchscreen: return ResolveTouchscreen(control, ids);
        case DeviceLayout::Gamepad: return ResolveGamepad(control, ids);
        // An empty name is still refused for these layouts.
        case DeviceLayout::Pen:
        case DeviceLayout::Joystick:
        case DeviceLayout::XRController: return !control.empty();
    }
    return false;
}

InputDevice::~InputDevice() = default;

// A device that belongs to no system keeps its new state and tells nobody.
void InputDevice::NotifyChanged() {
    if (_system) _system->DeviceChanged(*this);
}

}  // namespace Velmora::Input
