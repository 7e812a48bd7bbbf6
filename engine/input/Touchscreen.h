// The touch screen: up to MaxTouches fingers, each a slot with a position (window pixels, top-left
// origin) and whether it is down. A finger keeps its slot from touch to lift; a lifted slot keeps
// its last position and is free for the next finger (one landing while others are down takes the
// lifted primary's slot only when no other is free).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/InputDevice.h"

namespace Velmora::Input {

class Touchscreen final : public InputDevice {
public:
    static constexpr int MaxTouches = 10;

    struct Touch {
        int64_t FingerId = -1;
        float2 Position{0.0f};
        bool Pressed = false;
    };

    Touchscreen() : InputDevice(DeviceLayout::Touchscreen, "Touchscreen") {}

    const std::array<Touch, MaxTouches>& Touches() const { return _touches; }
    // The slot of the finger that went down while no other was, until the next such finger; -1
    // before the first touch.
    int PrimarySlot() const { return _primary; }
    // The slot of a finger that is down, or none.
    std::optional<int> SlotOf(int64_t fingerId) const;

    // A finger goes down (or moves, when it is down already). Returns its slot, or none when all
    // slots are taken.
    std::optional<int> Press(int64_t fingerId, const float2& position);
    void Move(int64_t fingerId, const float2& position);
    void Release(int64_t fingerId);
    void ReleaseAll();

    float4 ReadControl(int id) const override;
    // Control ids: slot * 2 for the position, slot * 2 + 1 for the press.
    static int PositionControl(int slot) { return slot * 2; }
    static int PressControl(int slot) { return slot * 2 + 1; }

private:
    std::array<Touch, MaxTouches> _touches{};
    int _primary = -1;
};

}  // namespace Velmora::Input
