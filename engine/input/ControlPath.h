// Splitting a binding path into the device it names and the control on it:
//   "<Keyboard>/w"                 Keyboard, "w"
//   "<Touchscreen>/touch*/press"   Touchscreen, "touch*/press"
//   "*/{Submit}"                   any device, "{Submit}"
//   "<Gamepad>"                    Gamepad, "" (a device, as control schemes name them)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputDevice.h"

namespace Velmora::Input {

struct ControlPath {
    std::optional<DeviceLayout> Layout;  // none: any device
    std::string_view Control;

    // False with `problem` set when the text is no path or names an unknown device.
    static bool Parse(std::string_view path, ControlPath& out, std::string& problem);
    // Whether `device` is one the path may name.
    bool Matches(const InputDevice& device) const { return !Layout || *Layout == device.Layout(); }
};

}  // namespace Velmora::Input
