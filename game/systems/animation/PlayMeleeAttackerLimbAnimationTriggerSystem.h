// Carries a melee limb's trigger flag to its scene object every frame: attack while an enemy
// touches the limb (OnTriggerData.IsTrigger), stop otherwise, and bring back the hit moment the
// attack animation reported. Start and stop are repeated every frame the condition holds; the
// controller decides whether a repeat changes anything. Main thread only, because it calls the
// scene-side controllers; no game-state test, so paused frames follow the same rules. Updates only
// while some entity carries OnTriggerData.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"

namespace Velmora::Systems {

struct PlayMeleeAttackerLimbAnimationTriggerSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery MeleeLimbQuery;
};

}  // namespace Velmora::Systems
