// The recipes of the skill icons: for every skill a background gradient and a glyph made of
// painted shapes. Each level's icon is the skill's picture with one pip lit per level reached,
// so the panel shows at a glance how far a pick takes the skill.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/velmora-icons/Picture.h"

namespace Velmora::Icons {

struct GlyphPart {
    std::function<float(Point)> Shape;
    std::function<Color(Point)> Paint;
};

struct SkillIcon {
    std::string Name;  // the folder of the skill's icons, as the skill data names them
    Color Top;         // background gradient
    Color Bottom;
    std::vector<GlyphPart> Glyph;  // painted in order, over one shadow of them all
};

const std::vector<SkillIcon>& SkillIcons();

// The icon of `skill` for the pick that reaches `level` (1-based) of `levels`.
void DrawSkillIcon(Picture& picture, const SkillIcon& skill, int level, int levels);

}  // namespace Velmora::Icons
