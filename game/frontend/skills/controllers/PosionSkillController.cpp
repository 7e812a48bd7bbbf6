/*
 * Fills the poison record by position, so the order radius, duration, interval, damage, level has
 * to stay in step with the fields of ThreeForPoisonValueDataModel.
 */
#include "game/frontend/skills/controllers/PosionSkillController.h"

#include "game/systems/skills/PoisonUpdateSkillSystem.h"

namespace Velmora::Controllers {

bool PosionSkillController::UpgradeSystemData() {
    const auto [damage, timed, area] = GetData();
    return HandOver<Systems::PoisonUpdateSkillSystem>(Systems::PoisonUpdateSkillSystem::ThreeForPoisonValueDataModel{
        area.AreaRadius, timed.EffectDuration, timed.EffectInterval, damage.Damage, GetLevel()});
}

}  // namespace Velmora::Controllers
