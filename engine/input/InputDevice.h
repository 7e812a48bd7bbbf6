// A source of input: the keyboard, the mouse, the touch screen or a gamepad. A device holds the
// current state of its controls; whoever feeds it (the input system from SDL events, or a test)
// calls its setters, and every change is passed at once to the enabled actions of the device's
// input system, so a press and a release within one frame are both seen.
//
// Controls are named as in binding paths, relative to the device: "w", "leftButton",
// "leftStick/up", "touch*/press" (every finger), "{Submit}" (the control used to confirm).
// A control reads as four floats: a button or axis in x, a 2-float vector in x and y.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Input {

class InputSystem;

// Device kinds a binding may name. Pen, Joystick and XRController are known to bindings but never
// present: their bindings are kept and simply never actuate.
enum class DeviceLayout : uint8_t { Keyboard, Mouse, Touchscreen, Gamepad, Pen, Joystick, XRController };

std::string_view LayoutName(DeviceLayout layout);
std::optional<DeviceLayout> LayoutFromName(std::string_view name);

// Adds to `ids` the controls that `control` names on a device of `layout`. False when the name is
// no control of the layout. For layouts that are never present every name is accepted and none
// gives a control.
bool ResolveControls(DeviceLayout layout, std::string_view control, std::vector<int>& ids);

class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    DeviceLayout Layout() const { return _layout; }
    // "Keyboard", "Mouse", "Touchscreen", "Gamepad", "Gamepad2", ...
    const std::string& Name() const { return _name; }
    InputSystem* System() const { return _system; }

    bool FindControls(std::string_view control, std::vector<int>& ids) const {
        return ResolveControls(_layout, control, ids);
    }
    virtual float4 ReadControl(int id) const = 0;

protected:
    InputDevice(DeviceLayout layout, std::string name) : _layout(layout), _name(std::move(name)) {}
    void NotifyChanged();

private:
    friend class InputSystem;

    DeviceLayout _layout;
    std::string _name;
    InputSystem* _system = nullptr;
};

}  // namespace Velmora::Input
