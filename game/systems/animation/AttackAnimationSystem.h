// Plays the attack clip (id 1 of the model's clip list) on every entity in the attack state, at
// the entity kind's attack speed. The request is repeated every frame the state lasts; the
// animation player keeps a clip that already plays running instead of restarting it. An entity
// with both state tags on, or both off, is left with its last request. No game-state test: a paused
// attacker keeps its clip request.
#pragma once

#include "engine/animation/AnimationControl.h"
#include "engine/animation/AnimationPlayerSystem.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/systems/damage/DestroySystem.h"

namespace Velmora::Systems {

struct AttackAnimationJob {
    void operator()(const Components::AttackAnimationData& attackAnimationData, Animation::AnimationControl& control,
                    Animation::AnimationControlState& controlState) const {
        Animation::RunAnimation(control, controlState, 1, 0.0f, attackAnimationData.SpeedFactor, 0.0f, 0.1f);
    }
};

struct AttackAnimationSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    using UpdateBefore = Ecs::Types<DestroySystem, Animation::AnimationPlayerSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery AttackingQuery;
};

}  // namespace Velmora::Systems
