/*
 * Hands the buff percentage from GetData to the damage increase system and returns HandOver's
 * answer; duration and self go unused.
 */
#include "game/frontend/skills/controllers/AttackDamageSkillController.h"

#include "game/systems/skills/DamageIncreaseSkillSystem.h"

namespace Velmora::Controllers {

bool AttackDamageSkillController::UpgradeSystemData() {
    const auto [buff, duration, self] = GetData();
    return HandOver<Systems::DamageIncreaseSkillSystem>(Systems::OneValueDataModel{buff.BuffPowerPercent});
}

}  // namespace Velmora::Controllers
