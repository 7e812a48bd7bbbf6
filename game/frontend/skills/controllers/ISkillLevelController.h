// ISkillLevelController: how many times a skill has been picked.
#pragma once

#include <cstdint>

namespace Velmora::Abstracts::Controllers {

class ISkillLevelController {
public:
    virtual ~ISkillLevelController() = default;
    virtual int32_t GetLevel() const = 0;
    virtual void IncreaseLevel() = 0;
};

}  // namespace Velmora::Abstracts::Controllers
