// AbstractSkillDurationData: the sub-asset of a skill that says how long its effect lasts: once
// and for good, or by per-level timings.
#pragma once

#include <cstddef>

namespace Velmora::Skills {

class AbstractSkillDurationData {
public:
    virtual ~AbstractSkillDurationData() = default;
    // How many levels the timings describe; 0 for an effect that has none.
    virtual size_t LevelCount() const = 0;
};

}  // namespace Velmora::Skills
