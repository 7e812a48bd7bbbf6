// AttackSpeedSkillController: the attack speed skill. A pick raises AttackSpeedIncreasePowerUpEvent
// with the level's power (BuffPowerPercent), which the limbs take as their animation speed.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class AttackSpeedSkillController final : public BuffSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
