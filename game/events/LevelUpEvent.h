// LevelUpEvent: the player reached a new level; the fight halts for the skill choice.
#pragma once

#include <cstdint>

#include "game/core/IEvent.h"
#include "game/enums/GameStateType.h"

namespace Velmora::EventBuses {

struct LevelUpEvent : Abstracts::EventBuses::IEvent {
    int32_t Level = 0;  // the level just reached
    Enums::GameStateType GameState = Enums::GameStateType::None;
};

}  // namespace Velmora::EventBuses
