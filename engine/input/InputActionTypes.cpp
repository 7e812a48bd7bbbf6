/*
 * Maps exact, case-sensitive names to the action, value and composite enums, and tests whether a
 * binding shares a group with a given list. An unknown name gives nullopt, so the caller decides
 * how to react. The group test runs one ';' splitter over both lists.
 */
#include "engine/input/InputActionTypes.h"

#include "engine/input/InputBinding.h"

namespace Velmora::Input {

std::optional<InputActionType> ActionTypeFromName(std::string_view name) {
    if (name == "Value") return InputActionType::Value;
    if (name == "Button") return InputActionType::Button;
    if (name == "PassThrough") return InputActionType::PassThrough;
    return std::nullopt;
}

std::optional<InputValueType> ValueTypeFromName(std::string_view name) {
    if (name == "Button") return InputValueType::Button;
    if (name == "Vector2") return InputValueType::Vector2;
    if (name == "Vector3") return InputValueType::Vector3;
    if (name == "Quaternion") return InputValueType::Quaternion;
    return std::nullopt;
}

std::optional<CompositeMode> CompositeModeFromName(std::string_view name) {
    if (name == "DigitalNormalized") return CompositeMode::DigitalNormalized;
    if (name == "Digital") return CompositeMode::Digital;
    if (name == "Analog") return CompositeMode::Analog;
    return std::nullopt;
}

std::string_view ValueTypeName(InputValueType type) {
    switch (type) {
        case InputValueType::Button: return "Button";
        case InputValueType::Vector2: return "Vector2";
        case InputValueType::Vector3: return "Vector3";
        case InputValueType::Quaternion: return "Quaternion";
    }
    return "?";
}

namespace {

// Calls f for each non-empty piece between ';' marks: "A;;B;" gives A and B, an empty string gives
// nothing. Pieces are views into the caller's text and are not trimmed, so " B" does not equal
// "B".
template <class F>
void EachGroup(std::string_view groups, F&& f) {
    while (!groups.empty()) {
        const size_t end = groups.find(';');
        const std::string_view group = groups.substr(0, end);
        if (!group.empty()) f(group);
        // After the last piece end is npos, and end + 1 would wrap to 0, so nothing would be
        // removed and the loop would not end.
        if (end == std::string_view::npos) break;
        groups.remove_prefix(end + 1);
    }
}

}  // namespace

bool InputBinding::InAnyGroup(std::string_view groups) const {
    bool found = false;
    // If either list is empty the inner callback never runs and the result is false.
    EachGroup(groups, [&](std::string_view wanted) {
        EachGroup(Groups, [&](std::string_view own) { found = found || own == wanted; });
    });
    return found;
}

}  // namespace Velmora::Input
