/*
 * Checks that a projectile moves along the +Z axis of its rotation by speed times frame time, and
 * that the steps add up over frames. The fixture registers the system in a test world, its helper
 * builds entities for the system to match, and the clock runs the world with a chosen frame time
 * and fails the test if that frame left errors. The tests then read the transforms back.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/movement/DirectProjectileMoveSystem.h"
#include "tests/game/systems/SystemTestWorld.h"
#include "tests/game/systems/movement/MovementTestClock.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

constexpr float Pi = std::numbers::pi_v<float>;

class DirectProjectileMove : public ::testing::Test {
protected:
    void SetUp() override { world.Add<Systems::DirectProjectileMoveSystem>(); }

    Ecs::Entity Projectile(float3 position, quaternion rotation, float speed) {
        Ecs::EntityManager& manager = world.Manager();
        const Ecs::Entity e = manager.CreateEntity<DirectProjectileTag, MoveData, Ecs::LocalTransform>();
        manager.SetComponentData(e, MoveData{{}, speed});
        manager.SetComponentData(e, Ecs::LocalTransform{{}, position, rotation, 0.5f});
        return e;
    }

    Tests::SystemTestWorld world;
    // The clock binds a reference to the world, so it has to stay declared after it: members are
    // built in declaration order.
    Tests::MovementTestClock clock{world};
};

TEST_F(DirectProjectileMove, FliesAlongItsFacingAtItsSpeed) {
    struct Case {
        const char* name;
        quaternion rotation;
        float speed;
        float3 expected;  // after two frames of 0.25 s from (1, 2, 3)
    };
    // Two frames of 0.25 s at speed 4 cover 2 units. Unrotated, that takes z from 3 to 5; a
    // quarter turn about Y points +Z at +X, so x goes from 1 to 3 instead. The last case covers 1
    // unit at 45 degrees, which is sqrt(2)/2 on each of two axes.
    const Case cases[] = {
        {"forward", Math::Identity(), 4.0f, {1, 2, 5}},
        {"standing still", Math::Identity(), 0.0f, {1, 2, 3}},
        {"backwards", Math::Identity(), -2.0f, {1, 2, 2}},
        {"turned to +X", glm::angleAxis(Pi / 2, float3(0, 1, 0)), 4.0f, {3, 2, 3}},
        {"straight up", glm::angleAxis(-Pi / 2, float3(1, 0, 0)), 4.0f, {1, 4, 3}},
        {"down and to the side", glm::angleAxis(Pi / 4, float3(1, 0, 0)), 2.0f,
         {1, 2 - std::numbers::sqrt2_v<float> / 2, 3 + std::numbers::sqrt2_v<float> / 2}},
    };
    std::vector<Ecs::Entity> projectiles;
    for (const Case& c : cases) projectiles.push_back(Projectile(float3(1, 2, 3), c.rotation, c.speed));
    clock.Frame(0.25f);
    clock.Frame(0.25f);

    for (size_t i = 0; i < projectiles.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Ecs::LocalTransform transform = world.Get<Ecs::LocalTransform>(projectiles[i]);
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(transform.Position[axis], cases[i].expected[axis], 1e-6f);
        EXPECT_EQ(transform.Rotation, cases[i].rotation) << "the heading is kept";
        EXPECT_EQ(transform.Scale, 0.5f);
    }
}

TEST_F(DirectProjectileMove, KeepsFlyingDuringAPauseAndLeavesOtherMoversAlone) {
    const Ecs::Entity paused = Projectile(float3(0), Math::Identity(), 10.0f);
    world.Manager().AddComponent<PlayStateTag>(paused);
    world.Manager().AddComponent<PauseStateTag>(paused);
    world.SetEnabled<PlayStateTag>(paused, false);
    const Ecs::Entity curve = Projectile(float3(0), Math::Identity(), 10.0f);
    // Swapping the tag leaves speed and transform in place, so the tag alone decides that this
    // entity stays at the origin.
    world.Manager().RemoveComponent<DirectProjectileTag>(curve);
    world.Manager().AddComponent<CurveProjectileTag>(curve);

    clock.Frame(0.5f);
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(paused).Position, float3(0, 0, 5));
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(curve).Position, float3(0));
}

}  // namespace
