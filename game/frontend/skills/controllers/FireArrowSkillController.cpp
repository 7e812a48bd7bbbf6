/*
 * Builds the fire-arrow record from the damage and timing entries; GetData reads the area entry as
 * well, so an empty area array makes the pick throw.
 */
#include "game/frontend/skills/controllers/FireArrowSkillController.h"

#include "game/systems/skills/FireArrowUpdateSkillSystem.h"

namespace Velmora::Controllers {

bool FireArrowSkillController::UpgradeSystemData() {
    const auto [damage, timed, area] = GetData();
    return HandOver<Systems::FireArrowUpdateSkillSystem>(
        Systems::FireArrowUpdateSkillSystem::FireArrowValueDataModel{damage.TargetCount, timed.EffectDuration, damage.Damage, GetLevel()});
}

}  // namespace Velmora::Controllers
