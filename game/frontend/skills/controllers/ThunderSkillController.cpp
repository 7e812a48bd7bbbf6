/*
 * Fills the thunder record by field name from all three entries; LevelValue1 and LevelValue2 carry
 * the radius and the target count, not the skill's level.
 */
#include "game/frontend/skills/controllers/ThunderSkillController.h"

#include "game/systems/skills/ThunderUpdateSkillSystem.h"

namespace Velmora::Controllers {

bool ThunderSkillController::UpgradeSystemData() {
    const auto [damage, timed, area] = GetData();
    Systems::ThunderUpdateSkillSystem::FourValueDataModel model;
    model.LevelValue1 = area.AreaRadius;
    model.LevelValue2 = damage.TargetCount;
    model.TimeValue = timed.EffectInterval;
    model.DamageValue = damage.Damage;
    return HandOver<Systems::ThunderUpdateSkillSystem>(model);
}

}  // namespace Velmora::Controllers
