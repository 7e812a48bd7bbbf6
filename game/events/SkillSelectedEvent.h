// SkillSelectedEvent: a skill was picked in the skill panel; the fight resumes.
#pragma once

#include "game/core/IEvent.h"
#include "game/enums/GameStateType.h"

namespace Velmora::EventBuses {

struct SkillSelectedEvent : Abstracts::EventBuses::IEvent {
    Enums::GameStateType GameState = Enums::GameStateType::None;
};

}  // namespace Velmora::EventBuses
