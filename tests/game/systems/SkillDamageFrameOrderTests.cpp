// Where the game's list puts the damage skills in a frame. An arrow tested before it has moved, a
// tick that misses its physics step, or a skill's remains finished before they exist would show a
// hit a frame late or never announce it.
#include <gtest/gtest.h>

#include <typeindex>

#include "support/GameFrameOrder.h"

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "game/systems/damage/AfterSkillDamageSystem.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/FireArrowSkillDamageSystem.h"
#include "game/systems/damage/OnEnemyTriggerPlayerPhysicsSkillDamageSystem.h"
#include "game/systems/damage/OnGuardianTriggerPlayerPhysicsDamageSystem.h"
#include "game/systems/damage/PlayerFireArrowDirectProjectileDamageSystem.h"
#include "game/systems/damage/PoisonSkillDamageSystem.h"
#include "game/systems/damage/ThunderDamageSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

class SkillDamageFrameOrder : public Tests::GameFrameOrder {};

TEST_F(SkillDamageFrameOrder, TheSkillsStrikeInTheSimulationPhase) {
    const std::type_index simulation = typeid(Ecs::SimulationSystemGroup);
    EXPECT_EQ(GroupOf<FireArrowSkillDamageSystem>(), simulation);
    EXPECT_EQ(GroupOf<PoisonSkillDamageSystem>(), simulation);
    EXPECT_EQ(GroupOf<ThunderDamageSystem>(), simulation);
    EXPECT_EQ(GroupOf<OnGuardianTriggerPlayerPhysicsDamageSystem>(), simulation);
}

TEST_F(SkillDamageFrameOrder, ArrowsHitAtThisFramesPositionsAndTicksFollowEachPhysicsStepBothLandingInTheFrame) {
    ExpectBefore<Ecs::TransformSystemGroup, PlayerFireArrowDirectProjectileDamageSystem>();
    ExpectBefore<PlayerFireArrowDirectProjectileDamageSystem, ApplyDamageSystem>();
    EXPECT_EQ(GroupOf<OnEnemyTriggerPlayerPhysicsSkillDamageSystem>(), std::type_index(typeid(Ecs::PhysicsSystemGroup)));
    ExpectBefore<Physics::PhysicsStepSystem, OnEnemyTriggerPlayerPhysicsSkillDamageSystem>();
}

TEST_F(SkillDamageFrameOrder, SkillRemainsAreAnnouncedAfterTheRemovalThatLeavesThem) {
    ExpectBefore<DestroySystem, AfterSkillDamageSystem>();
}

}  // namespace
