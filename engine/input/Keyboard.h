#pragma once

#include <array>

#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace Velmora::Input {

class Keyboard final : public InputDevice {
public:
    Keyboard() : InputDevice(DeviceLayout::Keyboard, "Keyboard") {}

    bool IsPressed(Key key) const { return _pressed[size_t(key)]; }
    void SetKey(Key key, bool pressed);
    // Releases every key, as when the window loses the keyboard.
    void ReleaseAll();

    float4 ReadControl(int id) const override;

private:
    std::array<bool, KeyCount> _pressed{};
};

}  // namespace Velmora::Input
