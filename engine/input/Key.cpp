/*
 * Translates between keys and their names in binding paths through one table.
 */
#include "engine/input/Key.h"

#include <array>

namespace Velmora::Input {

namespace {

// Indexed by the Key value, so both orders must match; a key added in the middle of the enum needs
// its name at the same place.
constexpr std::array<std::string_view, KeyCount> Names = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z",
    "digit0", "digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7", "digit8", "digit9",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "space", "enter", "escape", "tab", "backspace",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
};

}  // namespace

// Key::Count gives an empty name.
std::string_view KeyName(Key key) {
    const int index = int(key);
    return index >= 0 && index < KeyCount ? Names[size_t(index)] : std::string_view();
}

// Matches exactly, including case.
std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < KeyCount; ++i)
        if (Names[size_t(i)] == name) return Key(i);
    return std::nullopt;
}

}  // namespace Velmora::Input
