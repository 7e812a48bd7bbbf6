// AttackSpeedIncreasePowerUpEvent: the attack-speed skill was upgraded; every limb attacks faster.
#pragma once

#include "game/core/IEvent.h"

namespace Velmora::EventBuses {

struct AttackSpeedIncreasePowerUpEvent : Abstracts::EventBuses::IEvent {
    float PowerUpPercent = 0.0f;
};

}  // namespace Velmora::EventBuses
