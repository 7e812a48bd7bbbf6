/*
 * Sends the buff percentage from GetData out as an event instead of handing it to a system, and
 * reports success whether or not anyone listens.
 */
#include "game/frontend/skills/controllers/AttackSpeedSkillController.h"

#include "game/core/EventBus.h"
#include "game/events/AttackSpeedIncreasePowerUpEvent.h"

namespace Velmora::Controllers {

bool AttackSpeedSkillController::UpgradeSystemData() {
    const auto [buff, duration, self] = GetData();
    EventBuses::AttackSpeedIncreasePowerUpEvent event;
    event.PowerUpPercent = buff.BuffPowerPercent;
    EventBuses::EventBus<EventBuses::AttackSpeedIncreasePowerUpEvent>::Raise(event);
    return true;
}

}  // namespace Velmora::Controllers
