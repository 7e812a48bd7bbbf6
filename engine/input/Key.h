// Keys by their place on the keyboard, not by what the layout prints on them: "w" is the key left
// of "e" on any layout, so movement keys stay where the hand expects them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::Input {

enum class Key : uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Enter, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Count
};

constexpr int KeyCount = int(Key::Count);

// The control name of a key in binding paths: "w", "digit1", "upArrow", "enter", "leftShift".
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Velmora::Input
