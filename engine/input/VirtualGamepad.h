// A gamepad that is not backed by SDL: it joins an input system while it lives, so tests and tools
// can move sticks and press buttons through the same path a real pad takes.
//
//   VirtualGamepad pad(input);
//   pad->SetStick(GamepadStick::Left, {0.0f, 1.0f});
#pragma once

#include <string>

#include "engine/input/Gamepad.h"

namespace Velmora::Input {

class InputSystem;

class VirtualGamepad {
public:
    explicit VirtualGamepad(InputSystem& system, std::string name = {});
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    Gamepad& Device() const { return *_gamepad; }
    Gamepad* operator->() const { return _gamepad; }

private:
    InputSystem* _system;
    Gamepad* _gamepad;
};

}  // namespace Velmora::Input
