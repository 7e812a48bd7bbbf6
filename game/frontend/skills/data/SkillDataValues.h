// SkillDataValues: the numbers of one skill level as a skill-data asset hands them out, each of
// the three held as whatever type its family uses (see AbstractSkillData::GetData).
#pragma once

#include <any>

namespace Velmora::Skills {

struct SkillDataValues {
    std::any First;
    std::any Second;
    std::any Third;
};

}  // namespace Velmora::Skills
