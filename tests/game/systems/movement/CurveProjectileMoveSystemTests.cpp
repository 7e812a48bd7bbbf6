/*
 * Tests the flight of shells along a quadratic Bezier arc whose middle control point is raised by
 * Height. Each frame adds speed times frame time to CurrentPercent, and the position follows from
 * it until 0.8 is reached, where the shell jumps to its target. Many tests therefore pass the
 * wanted parameter as the speed and run one frame of a second. LastPosition is checked along with
 * it, as it keeps the place from which the shell made its last jump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/movement/CurveProjectileMoveSystem.h"
#include "tests/game/systems/SystemTestWorld.h"
#include "tests/game/systems/movement/MovementTestClock.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::CurveProjectileMoveJob;

class CurveProjectileMove : public ::testing::Test {
protected:
    void SetUp() override { world.Add<Systems::CurveProjectileMoveSystem>(); }

    // Sitting away from its start, as a copy does before its first update.
    Ecs::Entity Shell(float3 spawn, float3 target, float height, float speed) {
        Ecs::EntityManager& manager = world.Manager();
        const Ecs::Entity e = manager.CreateEntity<CurveProjectileTag, MoveData, Ecs::LocalTransform,
                                                   CurveProjectileMoveData, AfterDyingCleanupData>();
        manager.SetComponentData(e, MoveData{{}, speed});
        // Far from both ends of the arc, so a position that was never written is easy to tell.
        // Rotation and scale are uneven because the flight must leave them as they are.
        manager.SetComponentData(e, Ecs::LocalTransform{{}, float3(-50, -50, -50), Turned, 2.0f});
        CurveProjectileMoveData curve;
        curve.Height = height;
        curve.SpawnPosition = spawn;
        curve.TargetPosition = target;
        manager.SetComponentData(e, curve);
        // LastPosition starts at zero, so a test can see whether it was written. The 6 must come
        // through the landing unchanged.
        manager.SetComponentData(e, AfterDyingCleanupData{{}, float3(0), 6});
        return e;
    }
    float3 Position(Ecs::Entity e) { return world.Get<Ecs::LocalTransform>(e).Position; }
    CurveProjectileMoveData Curve(Ecs::Entity e) { return world.Get<CurveProjectileMoveData>(e); }
    float3 LastPosition(Ecs::Entity e) { return world.Get<AfterDyingCleanupData>(e).LastPosition; }

    const quaternion Turned = glm::angleAxis(1.0f, float3(0, 1, 0));
    Tests::SystemTestWorld world;
    // Holds on to the world and so must be declared after it.
    Tests::MovementTestClock clock{world};
};

// For results that carry rounding errors. The difference is checked for each axis, so a failure
// names the one that is off.
void ExpectNear(float3 actual, float3 expected, float tolerance) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
}

// Parameters whose Bernstein weights are exact in binary, so the arc point is exact too.
TEST_F(CurveProjectileMove, FollowsTheRaisedQuadraticArcExactly) {
    struct Case {
        float3 spawn, target;
        float height, t;
        float3 expected;
    };
    // In the first case the weights at 0.5 are 0.25, 0.5 and 0.25, so x = 0.5 * 5 + 0.25 * 10 = 5
    // and y = 0.5 * 4 = 2. The arc thus rises to half of Height, not to all of it.
    const Case cases[] = {
        // M = (5, 4, 0): (1 - t)² S + 2t(1 - t) M + t² T at t = 0.5.
        {{0, 0, 0}, {10, 0, 0}, 4.0f, 0.5f, {5, 2, 0}},
        // M = (6, 3, -2); weights 0.5625, 0.375, 0.0625.
        {{2, 1, -4}, {10, 1, 0}, 2.0f, 0.25f, {4, 1.75f, -3}},
        // The raise is along +Y whatever the heights of the ends: M = (0, 4, 4).
        {{0, 0, 0}, {0, 4, 8}, 2.0f, 0.5f, {0, 3, 4}},
        // A negative height bends the arc down: M = (2, -1, 0).
        {{0, 0, 0}, {4, 0, 0}, -1.0f, 0.75f, {3, -0.375f, 0}},
    };
    std::vector<Ecs::Entity> shells;
    // The parameter goes in as the speed, so after one second CurrentPercent equals it.
    for (const Case& c : cases) shells.push_back(Shell(c.spawn, c.target, c.height, c.t));
    clock.Frame(1.0f);
    for (size_t i = 0; i < shells.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_EQ(Position(shells[i]), cases[i].expected);
        EXPECT_EQ(Curve(shells[i]).CurrentPercent, cases[i].t);
        EXPECT_FALSE(Curve(shells[i]).IsMoveCompleted);
        EXPECT_EQ(world.Get<Ecs::LocalTransform>(shells[i]).Rotation, Turned);
        EXPECT_EQ(world.Get<Ecs::LocalTransform>(shells[i]).Scale, 2.0f);
    }
}

TEST_F(CurveProjectileMove, TheJobsOperationsAreTheMidPointAndTheBernsteinSum) {
    // The ends average to (3, 1, 1), and the height of 1.5 lifts y to 2.5. The third argument
    // leaves no trace in this result.
    EXPECT_EQ(CurveProjectileMoveJob::GetMidPoint(float3(1, 2, 3), float3(5, 0, -1), 4.8989797f, 1.5f),
              float3(3, 2.5f, 1));
    EXPECT_EQ(CurveProjectileMoveJob::BernsteinPositionCalculator(0.5f, float3(0), float3(4, 4, 0), float3(8, 0, 0)),
              float3(4, 2, 0));
    // At 0 the other two points have no weight, so the result is the first point whatever they
    // are.
    EXPECT_EQ(CurveProjectileMoveJob::BernsteinPositionCalculator(0.0f, float3(1, 2, 3), float3(9), float3(7)),
              float3(1, 2, 3));
}

// Without height the control point is the middle of the segment, and the Bernstein sum reduces to
// spawn + t * (target - spawn).
TEST_F(CurveProjectileMove, AFlatArcIsAStraightSegmentAtUniformSpeed) {
    const float3 spawn(1, 0.5f, -2), target(13, 3.5f, 7);
    const Ecs::Entity shell = Shell(spawn, target, 0.0f, 1.0f);
    // 23 frames of 1/30 reach about 0.767. One more would come to 0.8, where the shell leaves the
    // line for the target.
    for (int frame = 1; frame <= 23; ++frame) {
        clock.Frame(1.0f / 30.0f);
        const float t = Curve(shell).CurrentPercent;
        // Allows 3.2e-5 for the rounding that builds up over the frames, on a flight about 15.3
        // long.
        ExpectNear(Position(shell), spawn + t * (target - spawn), 2e-6f * 16.0f);
    }
    EXPECT_FALSE(Curve(shell).IsMoveCompleted);
}

TEST_F(CurveProjectileMove, CompletesOnTheTargetFromEightTenthsOn) {
    struct Case {
        float t;
        bool completed;
    };
    // 0.79 and 0.8 enclose the threshold. 3.5 shows that a large overshoot still ends on the
    // target and not beyond it.
    const Case cases[] = {{0.79f, false}, {0.8f, true}, {1.0f, true}, {3.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        const Ecs::Entity shell = Shell(float3(0), float3(10, 0, 0), 4.0f, c.t);
        clock.Frame(1.0f);
        EXPECT_EQ(Curve(shell).IsMoveCompleted, c.completed);
        if (c.completed) {
            EXPECT_EQ(Position(shell), float3(10, 0, 0));
            EXPECT_EQ(LastPosition(shell), float3(-50, -50, -50)) << "where it was before the step";
        } else {
            EXPECT_LT(Position(shell).x, 10.0f);
            EXPECT_GT(Position(shell).y, 0.0f);
            EXPECT_EQ(LastPosition(shell), float3(0));
        }
        EXPECT_EQ(world.Get<AfterDyingCleanupData>(shell).Value, 6);
        // The shell holds cleanup data, so its remains are removed as well and do not linger
        // through the next cases.
        world.Manager().DestroyEntityAndRemains(shell);
    }
}

TEST_F(CurveProjectileMove, ALongFrameJumpsFromTheArcToTheTargetAndLeavesTheArcPointBehind) {
    const Ecs::Entity shell = Shell(float3(0), float3(10, 0, 0), 4.0f, 0.5f);
    clock.Frame(1.0f);
    ASSERT_EQ(Position(shell), float3(5, 2, 0));
    // LastPosition gets the point of the frame before, (5, 2, 0), and not the point on the arc
    // where 0.8 was passed.
    clock.Frame(1.5f);  // t from 0.5 to 1.25
    EXPECT_TRUE(Curve(shell).IsMoveCompleted);
    EXPECT_EQ(Position(shell), float3(10, 0, 0));
    EXPECT_EQ(LastPosition(shell), float3(5, 2, 0)) << "the landing damage goes where it came down from";

    // Completed shells stay on the target, and the parameter runs on.
    clock.Frame(1.0f);
    EXPECT_TRUE(Curve(shell).IsMoveCompleted);
    // 1.25 + 0.5 * 1 = 1.75: the parameter is not capped at 1.
    EXPECT_EQ(Curve(shell).CurrentPercent, 1.75f);
    EXPECT_EQ(Position(shell), float3(10, 0, 0));
    // Written anew in each completed frame, so the point it came down from is there only in the
    // frame of the landing. Code that needs it must read it then.
    EXPECT_EQ(LastPosition(shell), float3(10, 0, 0));
}

TEST_F(CurveProjectileMove, AShellWithoutSpeedSitsOnItsSpawnPointAndNeverArrives) {
    const Ecs::Entity still = Shell(float3(2, 1, 2), float3(9, 0, 9), 3.0f, 0.0f);
    // A negative speed must not carry the shell out behind its spawn point along the extended
    // curve.
    const Ecs::Entity backwards = Shell(float3(-2, 1, 2), float3(9, 0, 9), 3.0f, -1.0f);
    for (int frame = 0; frame < 5; ++frame) clock.Frame(0.5f);
    EXPECT_EQ(Position(still), float3(2, 1, 2));
    EXPECT_EQ(Curve(still).CurrentPercent, 0.0f);
    EXPECT_FALSE(Curve(still).IsMoveCompleted);
    EXPECT_EQ(Position(backwards), float3(-2, 1, 2));
    EXPECT_FALSE(Curve(backwards).IsMoveCompleted);
}

TEST_F(CurveProjectileMove, AShellAimedAtItsOwnSpawnPointRisesAndFallsOnTheSpot) {
    const float3 spot(3, 1, -2);
    const Ecs::Entity shell = Shell(spot, spot, 4.0f, 0.5f);
    // The control point lies 4 above the spot and weighs 0.5 here, so y = 1 + 0.5 * 4 = 3.
    clock.Frame(1.0f);
    EXPECT_EQ(Position(shell), float3(3, 3, -2)) << "raised by the full height, like any other shot";
    clock.Frame(0.25f);
    const float3 high = Position(shell);
    // Spawn and target coincide, so a division by their distance would show up here as NaN or
    // infinity.
    EXPECT_TRUE(std::isfinite(high.x) && std::isfinite(high.y) && std::isfinite(high.z));
    EXPECT_EQ(high.x, 3.0f);
    EXPECT_EQ(high.z, -2.0f);
    // The parameter is 0.5 + 0.5 * 0.25 = 0.625, which gives y = 1 + 0.46875 * 4 = 2.875, on the
    // way down again.
    EXPECT_NEAR(high.y, 1.0f + 2 * 0.625f * 0.375f * 4.0f, 1e-6f);
    // Takes the parameter to 0.875, past the threshold, so the shell drops back to the spot.
    clock.Frame(0.5f);
    EXPECT_TRUE(Curve(shell).IsMoveCompleted);
    EXPECT_EQ(Position(shell), spot);
    EXPECT_EQ(LastPosition(shell), high);
}

TEST_F(CurveProjectileMove, KeepsFlyingDuringAPause) {
    const Ecs::Entity shell = Shell(float3(0), float3(10, 0, 0), 4.0f, 0.5f);
    // Shell makes entities without state tags, so the paused state is put on here. The expected
    // point is the one an unpaused shell reaches with the same numbers.
    world.Manager().AddComponent<PlayStateTag>(shell);
    world.Manager().AddComponent<PauseStateTag>(shell);
    world.SetEnabled<PlayStateTag>(shell, false);
    clock.Frame(1.0f);
    EXPECT_EQ(Position(shell), float3(5, 2, 0));
}

}  // namespace
