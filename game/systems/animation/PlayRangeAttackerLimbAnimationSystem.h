// Carries a range limb's active state (an enemy within reach, ActiveRangeAttackerLimbTag) to its
// scene object every frame: attack while active, stop otherwise, and bring back the muzzle
// position and launch moment that the attack animation reported, for the range damage systems.
// Main thread only, because it calls the scene-side controllers; no game-state test.
#pragma once

#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

struct PlayRangeAttackerLimbAnimationSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery RangeLimbQuery;
    Ecs::ComponentLookup<Components::ActiveRangeAttackerLimbTag> ActiveRangeAttackerLimbLookup;
};

}  // namespace Velmora::Systems
