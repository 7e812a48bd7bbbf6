/*
 * Writes the speed bonus straight into a settings asset instead of using HandOver, so a pick needs
 * no world or system.
 */
#include "game/frontend/skills/controllers/MovementSpeedSkillController.h"

namespace Velmora::Controllers {

void MovementSpeedSkillController::InitializeSystemClass() {
    if (movementSettings) movementSettings->SpeedBuff = 0.0f;
}

bool MovementSpeedSkillController::UpgradeSystemData() {
    const auto [buff, duration, self] = GetData();
    // The skill data was read first, so missing data throws even when there is no asset to write.
    if (!movementSettings) {
        Log::Error("skill '{}': no movement settings to write; the pick reaches nothing and the skill stays at level {}", Owner().Name(),
                   GetLevel());
        return false;
    }
    movementSettings->SpeedBuff = buff.BuffPowerPercent;
    return true;
}

}  // namespace Velmora::Controllers
