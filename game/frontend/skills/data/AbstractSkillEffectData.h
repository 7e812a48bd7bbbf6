// AbstractSkillEffectData: the sub-asset of a skill that holds its per-level effect numbers.
#pragma once

#include <cstddef>

namespace Velmora::Skills {

class AbstractSkillEffectData {
public:
    virtual ~AbstractSkillEffectData() = default;
    // How many levels the numbers describe.
    virtual size_t LevelCount() const = 0;
};

}  // namespace Velmora::Skills
