/*
 * Packs the level and three numbers into the general ThreeValueDataModel, where the level travels
 * first and as a float: level 2 is sent as 2.0f.
 */
#include "game/frontend/skills/controllers/GuardianSkillController.h"

#include "game/systems/skills/GuardianUpdateSkillSystem.h"

namespace Velmora::Controllers {

bool GuardianSkillController::UpgradeSystemData() {
    const auto [damage, timed, area] = GetData();
    return HandOver<Systems::GuardianUpdateSkillSystem>(
        Systems::ThreeValueDataModel{float(GetLevel()), area.AreaRadius, timed.EffectInterval, damage.Damage});
}

}  // namespace Velmora::Controllers
