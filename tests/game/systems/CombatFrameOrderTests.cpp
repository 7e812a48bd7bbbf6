// Where the game's list puts the animation and trigger-damage systems in a frame. A request or a
// hit that lands on the wrong side of its reader shows up a frame late or not at all.
#include <gtest/gtest.h>

#include "support/GameFrameOrder.h"

#include "engine/animation/AnimationPlayerSystem.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "game/GameSystems.h"
#include "game/systems/animation/AttackAnimationSystem.h"
#include "game/systems/animation/LocomotionAnimationSystem.h"
#include "game/systems/animation/PlayMeleeAttackerLimbAnimationTriggerSystem.h"
#include "game/systems/animation/PlayRangeAttackerLimbAnimationSystem.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/OnEnemyTriggerPlayerPhysicsDamageSystem.h"
#include "game/systems/damage/OnEnemyTriggerToLimbSystem.h"
#include "game/systems/damage/PhysicsDamageLifeTimeSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

// Adds nothing to the base; it only gives these tests a suite name of their own.
class CombatFrameOrder : public Tests::GameFrameOrder {};

TEST_F(CombatFrameOrder, AnimationRequestsArePresentedBeforeThePlayerAndRemoval) {
    // The two systems that start limb animations are checked by their group alone; the attack and
    // locomotion systems are checked by order.
    const std::type_index presentation = typeid(Ecs::PresentationSystemGroup);
    EXPECT_EQ(GroupOf<PlayMeleeAttackerLimbAnimationTriggerSystem>(), presentation);
    EXPECT_EQ(GroupOf<PlayRangeAttackerLimbAnimationSystem>(), presentation);
    // Both systems run ahead of removal, so an entity destroyed this frame is still there when
    // they look at it, and ahead of the player, so it can act on their requests in the same frame.
    ExpectBefore<AttackAnimationSystem, DestroySystem>();
    ExpectBefore<LocomotionAnimationSystem, DestroySystem>();
    ExpectBefore<AttackAnimationSystem, Animation::AnimationPlayerSystem>();
    ExpectBefore<LocomotionAnimationSystem, Animation::AnimationPlayerSystem>();
}

TEST_F(CombatFrameOrder, TriggerDamageFollowsEachPhysicsStepAndLandsInTheSameFrame) {
    // The trigger systems read what the step has just found, so they have to follow it.
    ExpectBefore<Physics::PhysicsStepSystem, OnEnemyTriggerToLimbSystem>();
    ExpectBefore<Physics::PhysicsStepSystem, OnEnemyTriggerPlayerPhysicsDamageSystem>();
    EXPECT_EQ(GroupOf<OnEnemyTriggerToLimbSystem>(), std::type_index(typeid(Ecs::PhysicsSystemGroup)));
    // Lifetime and damage wait for the whole fixed-step group, so a hit from any step it ran is
    // already recorded when damage is applied.
    ExpectBefore<Ecs::FixedStepSimulationSystemGroup, PhysicsDamageLifeTimeSystem>();
    ExpectBefore<Ecs::FixedStepSimulationSystemGroup, ApplyDamageSystem>();
}

}  // namespace
