// The recipes of the limb items' pictures: one glyph per limb kind on the rarity's background,
// with one pip lit per merge level; the rarity frames; and the hand shown on the joystick.
#pragma once

#include <string>
#include <vector>

#include "tools/velmora-icons/Picture.h"
#include "tools/velmora-icons/SkillIcons.h"

namespace Velmora::Icons {

// Named "Items/<Kind>/<Rarity>", the folder the item data names its level pictures in.
const std::vector<SkillIcon>& LimbItemIcons();

struct RarityFrame {
    std::string Name;  // "Items/Frames/<Rarity>"
    Color Tint;
};
const std::vector<RarityFrame>& RarityFrames();
void DrawRarityFrame(Picture& picture, const RarityFrame& frame);

// "Joystick/Hand": a pointing hand, white, on nothing.
void DrawJoystickHand(Picture& picture);

}  // namespace Velmora::Icons
