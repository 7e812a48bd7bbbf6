// SkillCanvasData: what the panels show of one level of a skill: its name, its description and
// its icon (a picture under Sprites/, as an Image's Sprite field names it).
#pragma once

#include <string>

namespace Velmora::Skills {

struct SkillCanvasData {
    std::string Name;
    std::string Description;
    std::string Icon;
};

}  // namespace Velmora::Skills
