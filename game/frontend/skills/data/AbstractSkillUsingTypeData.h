// AbstractSkillUsingTypeData: the sub-asset of a skill that says where its effect lands: on the
// player, or in per-level areas.
#pragma once

#include <cstddef>

namespace Velmora::Skills {

class AbstractSkillUsingTypeData {
public:
    virtual ~AbstractSkillUsingTypeData() = default;
    // How many levels the areas describe; 0 for an effect that has none.
    virtual size_t LevelCount() const = 0;
};

}  // namespace Velmora::Skills
