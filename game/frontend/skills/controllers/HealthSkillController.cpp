/*
 * Sends only the buff's power; the other two values from GetData are marker assets that hold no
 * numbers.
 */
#include "game/frontend/skills/controllers/HealthSkillController.h"

#include "game/systems/skills/HealthSkillSystem.h"

namespace Velmora::Controllers {

bool HealthSkillController::UpgradeSystemData() {
    const auto [buff, duration, self] = GetData();
    return HandOver<Systems::HealthSkillSystem>(Systems::OneValueDataModel{buff.BuffPowerPercent});
}

}  // namespace Velmora::Controllers
