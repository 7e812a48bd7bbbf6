#include <gtest/gtest.h>

#include <cmath>

#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "game/FightReport.h"
#include "game/GameTypes.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/movement/PlayerMovementSystem.h"
#include "tests/support/FightWiring.h"
#include "tests/support/TempPreferences.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

constexpr float Frame = 1.0f / 30.0f;

// The Game scene's crowd around a player the test moves as the scene side would.
class CrowdAroundTheTarget : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Tests::WireFight(world, baker, scenes);
        scenes.LoadScene("Game");
        // The crowd's walking is under test, not the fight: enemies hit back, so the player is
        // given health enough to outlast every run here.
        Ecs::EntityManager& manager = world.EntityManager();
        manager.SetComponentData(manager.GetSingletonEntity<PlayerTag>(), HealthData{{}, 1e9f, 1e9f});
    }

    void RunFor(float seconds, float3 playerVelocity = float3(0.0f)) {
        auto* mirror = world.GetExistingSystem<Systems::PlayerMovementSystem>();
        for (int frame = 0; frame < int(seconds / Frame); ++frame) {
            player += playerVelocity * Frame;
            mirror->SetData(player);
            world.SetTime(elapsed += Frame, Frame);
            world.Update();
        }
    }

    // Mean enemy position on the ground plane.
    float3 CrowdCentre() {
        float3 sum(0.0f);
        int count = 0;
        world.EntityManager()
            .CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag, Ecs::LocalTransform>())
            .ForEach([&](const Ecs::LocalTransform& pose) {
                sum += float3(pose.Position.x, 0, pose.Position.z);
                ++count;
            });
        return count ? sum / float(count) : sum;
    }

    Tests::TempPreferences preferences;  // the scene's sound manager reads the sound switch
    Ecs::World world;
    Scenes::SceneRuntime scenes;
    Scenes::SceneBaker baker{world.EntityManager()};
    float3 player{0.0f};
    double elapsed = 0;
};

TEST_F(CrowdAroundTheTarget, EnemiesCloseInOnAStandingTargetWithoutPilingUp) {
    RunFor(40.0f);
    const auto report = FightReport::Read(world.EntityManager());
    ASSERT_TRUE(report);
    ASSERT_GT(report->Enemies, 20);
    // They spawn 14 to 24 away; walking in, they stand around the player instead.
    EXPECT_LT(report->MeanTargetDistance, 10.0f);
    EXPECT_GT(report->ClosestEnemies, 0.3f) << "enemies piled onto one point";
}

TEST_F(CrowdAroundTheTarget, AMovingTargetDragsTheCrowdAfterIt) {
    RunFor(30.0f);
    const float3 before = CrowdCentre();
    RunFor(20.0f, float3(1.0f, 0, 0));  // the player walks 20 units along +x
    const float3 after = CrowdCentre();
    EXPECT_GT(after.x - before.x, 8.0f) << "from " << before.x << " to " << after.x;
    EXPECT_LT(std::abs(after.z - before.z), 6.0f);
}

}  // namespace
