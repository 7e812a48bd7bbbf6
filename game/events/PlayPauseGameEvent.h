// PlayPauseGameEvent: the fight resumes (Play) or halts (Pause) from the pause or settings panel.
#pragma once

#include "game/core/IEvent.h"
#include "game/enums/GameStateType.h"

namespace Velmora::EventBuses {

struct PlayPauseGameEvent : Abstracts::EventBuses::IEvent {
    Enums::GameStateType GameState = Enums::GameStateType::None;
};

}  // namespace Velmora::EventBuses
