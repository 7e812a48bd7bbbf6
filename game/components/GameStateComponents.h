// The world's copy of the game state and the per-entity play/pause switch.
//
// Every entity that takes part in play and pause carries both state tags. Playing: PlayStateTag on,
// PauseStateTag off. Paused: the reverse. New (just baked or instantiated): both on, until the
// first initialization phase sorts it. Both off never happens.
#pragma once

#include "engine/ecs/ComponentKinds.h"
#include "game/enums/GameStateType.h"

namespace Velmora::Components {

// Held by exactly one entity of the fight's world.
struct GameStateData : Ecs::IComponentData {
    Enums::GameStateType GameStateType = Enums::GameStateType::None;
    // Set from the moment a new state is written until the state tags have been switched.
    bool IsStateChanged = false;
};

struct PlayStateTag : Ecs::IComponentData, Ecs::IEnableableComponent {};
struct PauseStateTag : Ecs::IComponentData, Ecs::IEnableableComponent {};

// Marks a skill entity.
struct SkillTag : Ecs::IComponentData {};
// On while the skill has been picked and acts.
struct UnlockedSkillTag : Ecs::IComponentData, Ecs::IEnableableComponent {};

}  // namespace Velmora::Components
