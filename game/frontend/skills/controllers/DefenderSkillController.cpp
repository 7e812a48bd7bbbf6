/*
 * Turns the current level's timing entry into the defender system's record, and passes HandOver's
 * result on so that only a delivered pick raises the level.
 */
#include "game/frontend/skills/controllers/DefenderSkillController.h"

#include "game/systems/skills/DefenderUpdateSkillSystem.h"

namespace Velmora::Controllers {

bool DefenderSkillController::UpgradeSystemData() {
    const auto [damage, timed, area] = GetData();
    return HandOver<Systems::DefenderUpdateSkillSystem>(
        Systems::DefenderUpdateSkillSystem::DefenderValueDataModel{timed.EffectDuration, timed.EffectInterval, GetLevel()});
}

}  // namespace Velmora::Controllers
