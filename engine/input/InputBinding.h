// One binding of an action: either a control path ("<Keyboard>/w", "<Gamepad>/leftStick",
// "<Touchscreen>/touch*/press" for every finger, "*/{Submit}" for whatever confirms on any device)
// or a composite ("2DVector") whose parts ("up", "down", "left", "right") each have a path.
// Groups are the binding groups it belongs to, separated by ';'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionTypes.h"

namespace Velmora::Input {

struct InputBindingPart {
    std::string Part;  // "up", "down", "left", "right"
    std::string Path;
};

struct InputBinding {
    std::string Action;
    std::string Name;       // a composite's name ("WASD"); may be empty for a plain path
    std::string Path;       // empty for a composite
    std::string Composite;  // "2DVector", or empty
    CompositeMode Mode = CompositeMode::DigitalNormalized;
    std::vector<InputBindingPart> Parts;
    std::string Groups;

    bool IsComposite() const { return !Composite.empty(); }
    // True when one of `groups` (';'-separated) is among this binding's groups.
    bool InAnyGroup(std::string_view groups) const;
};

}  // namespace Velmora::Input
