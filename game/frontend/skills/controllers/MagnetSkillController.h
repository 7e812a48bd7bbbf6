// MagnetSkillController: the magnet skill: a pick hands MagnetUpdateSkillSystem the level's pick-up range
// (BuffPowerPercent), which replaces the player's.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class MagnetSkillController final : public BuffSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
