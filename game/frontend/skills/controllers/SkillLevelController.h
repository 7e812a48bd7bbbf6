// SkillLevelController: a skill's level, from an initial level up by one per pick.
#pragma once

#include "game/frontend/skills/controllers/ISkillLevelController.h"

namespace Velmora::Controllers {

class SkillLevelController final : public Abstracts::Controllers::ISkillLevelController {
public:
    explicit SkillLevelController(int32_t level) : Level(level) {}

    int32_t GetLevel() const override { return Level; }
    void IncreaseLevel() override { ++Level; }

    int32_t Level;
};

}  // namespace Velmora::Controllers
