// A control scheme: a way of playing (keyboard and mouse, gamepad, touch, ...), the binding group
// its bindings carry, and the devices it needs ("<Keyboard>", "<Mouse>").
#pragma once

#include <string>
#include <vector>

namespace Velmora::Input {

struct InputControlScheme {
    struct DeviceRequirement {
        std::string ControlPath;
        bool IsOptional = false;
    };

    std::string Name;
    std::string BindingGroup;
    std::vector<DeviceRequirement> Devices;
};

}  // namespace Velmora::Input
