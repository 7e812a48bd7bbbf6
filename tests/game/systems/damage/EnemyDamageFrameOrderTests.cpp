// Where the game's list puts the enemies' attacks and the end of the fight in a frame.
#include <gtest/gtest.h>

#include "support/GameFrameOrder.h"

#include "engine/ecs/SystemGroups.h"
#include "game/systems/damage/AfterPlayerDyingSystem.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/damage/EnemyMeleeDamageSystem.h"
#include "game/systems/damage/EnemyProjectileDamageSystem.h"
#include "game/systems/damage/EnemyWithProjectileRangeDamageSystem.h"
#include "game/systems/damage/PlayerHealthCheckSystem.h"
#include "game/systems/damage/ShieldRecoverySystem.h"
#include "game/systems/state/DestroyPlayerSystem.h"
#include "game/systems/state/EnemyStateChangerSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Systems;

class EnemyDamageFrameOrder : public Tests::GameFrameOrder {};

TEST_F(EnemyDamageFrameOrder, AttacksFollowTheStateChangerAndAShieldBrokenInAFrameShowsInIt) {
    const std::type_index simulation = typeid(Ecs::SimulationSystemGroup);
    EXPECT_EQ(GroupOf<EnemyMeleeDamageSystem>(), simulation);
    EXPECT_EQ(GroupOf<EnemyWithProjectileRangeDamageSystem>(), simulation);
    ExpectBefore<EnemyStateChangerSystem, EnemyMeleeDamageSystem>();
    ExpectBefore<EnemyStateChangerSystem, EnemyWithProjectileRangeDamageSystem>();
    ExpectBefore<EnemyMeleeDamageSystem, ShieldRecoverySystem>();
}

TEST_F(EnemyDamageFrameOrder, AShotHitsOnThisFramesPositionsAndLandsInTheSameFrame) {
    ExpectBefore<Ecs::TransformSystemGroup, EnemyProjectileDamageSystem>();
    ExpectBefore<EnemyProjectileDamageSystem, ApplyDamageSystem>();
}

// The health check spares a player with health left, but it runs before the removal on request,
// so leaving the fight removes the player in that frame: the fight ends as a death does, and no
// surviving player is left to pick up what the teardown's removed enemies drop.
TEST_F(EnemyDamageFrameOrder, TheDeathIsAnnouncedInTheFrameThePlayerGoesOnEitherRoad) {
    const std::type_index presentation = typeid(Ecs::PresentationSystemGroup);
    EXPECT_EQ(GroupOf<AfterPlayerDyingSystem>(), presentation);
    ExpectBefore<PlayerHealthCheckSystem, DestroyPlayerSystem>();
    ExpectBefore<DestroyPlayerSystem, DestroySystem>();
    ExpectBefore<DestroySystem, AfterPlayerDyingSystem>();
}

}  // namespace
