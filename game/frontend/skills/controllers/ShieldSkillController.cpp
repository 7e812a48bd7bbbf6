/*
 * Sends only the duration and the level, yet GetData reads all three entries, so each sub-asset
 * array must hold at least one.
 */
#include "game/frontend/skills/controllers/ShieldSkillController.h"

#include "game/systems/skills/ShieldUpdateSkillSystem.h"

namespace Velmora::Controllers {

bool ShieldSkillController::UpgradeSystemData() {
    const auto [damage, timed, area] = GetData();
    return HandOver<Systems::ShieldUpdateSkillSystem>(Systems::ShieldUpdateSkillSystem::ShieldValueDataModel{timed.EffectDuration, GetLevel()});
}

}  // namespace Velmora::Controllers
