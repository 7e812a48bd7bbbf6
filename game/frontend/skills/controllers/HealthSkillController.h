// HealthSkillController: the health skill: a pick hands HealthSkillSystem the level's bonus (BuffPowerPercent), added to
// the player's maximum and current health.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class HealthSkillController final : public BuffSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
