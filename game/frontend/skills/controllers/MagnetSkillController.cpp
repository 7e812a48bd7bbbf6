/*
 * Sends one number from the buff entry; returning HandOver's result keeps the level unchanged when
 * no system received it.
 */
#include "game/frontend/skills/controllers/MagnetSkillController.h"

#include "game/systems/skills/MagnetUpdateSkillSystem.h"

namespace Velmora::Controllers {

bool MagnetSkillController::UpgradeSystemData() {
    const auto [buff, duration, self] = GetData();
    return HandOver<Systems::MagnetUpdateSkillSystem>(Systems::OneValueDataModel{buff.BuffPowerPercent});
}

}  // namespace Velmora::Controllers
