// AttackDamageSkillController: the attack damage skill: a pick hands DamageIncreaseSkillSystem the level's bonus
// (BuffPowerPercent), added to every attacker limb's damage.
#pragma once

#include "game/frontend/skills/controllers/SkillControllerBase.h"

namespace Velmora::Controllers {

class AttackDamageSkillController final : public BuffSkillControllerBase {
protected:
    bool UpgradeSystemData() override;
};

}  // namespace Velmora::Controllers
