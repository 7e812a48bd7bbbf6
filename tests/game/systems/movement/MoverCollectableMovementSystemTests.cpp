/*
 * Checks the flight of collectables towards the player: a fixed step of speed times frame time
 * along the straight line, with no slowing down or clamping on arrival. The fixture builds a
 * collectable that meets the system's conditions, and a Change value breaks one of them to show
 * that it is required. The clock sets the frame time, so end positions can be worked out by hand.
 * The last test adds the player's own system to check that the flight uses this frame's player
 * position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/movement/MoverCollectableMovementSystem.h"
#include "game/systems/movement/PlayerMovementSystem.h"
#include "tests/game/systems/SystemTestWorld.h"
#include "tests/game/systems/movement/MovementTestClock.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::MoverCollectableMovementSystem;

// Each value other than None takes away one condition for flight. NotStarted leaves the play and
// pause tags both on, which must not count as playing.
enum class Change { None, FlightNotStarted, Paused, NotStarted, NoRangeData, NotACollectable };

class CollectableFlight : public ::testing::Test {
protected:
    void SetUp() override { world.Add<MoverCollectableMovementSystem>(); }

    Ecs::EntityManager& Manager() { return world.Manager(); }

    Ecs::Entity Player(float3 position) {
        const Ecs::Entity e = Manager().CreateEntity<PlayerTag, Ecs::LocalTransform>();
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        return e;
    }
    // Flying and playing unless changed.
    Ecs::Entity Collectable(float3 position, float speed, Change change = Change::None) {
        const Ecs::Entity e = Manager().CreateEntity<CollectableTag, MoverCollectableRangeData, MoveStateTag, MoveData,
                                                     PlayStateTag, PauseStateTag, Ecs::LocalTransform>();
        Manager().SetComponentData(e, Ecs::LocalTransform{{}, position, glm::angleAxis(0.5f, float3(0, 1, 0)), 1.5f});
        Manager().SetComponentData(e, MoveData{{}, speed});
        // The pause tag is on after creation, so it is switched off here except for NotStarted,
        // which needs it together with the play tag.
        world.SetEnabled<PauseStateTag>(e, change == Change::NotStarted);
        if (change == Change::FlightNotStarted) world.SetEnabled<MoveStateTag>(e, false);
        if (change == Change::Paused) {
            world.SetEnabled<PlayStateTag>(e, false);
            world.SetEnabled<PauseStateTag>(e, true);
        }
        if (change == Change::NoRangeData) Manager().RemoveComponent<MoverCollectableRangeData>(e);
        if (change == Change::NotACollectable) Manager().RemoveComponent<CollectableTag>(e);
        return e;
    }
    float3 Position(Ecs::Entity e) { return world.Get<Ecs::LocalTransform>(e).Position; }

    Tests::SystemTestWorld world;
    Tests::MovementTestClock clock{world};
};

void ExpectNear(float3 actual, float3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-5f) << "axis " << axis;
}

TEST_F(CollectableFlight, FliesItsSpeedTimesTheFrameTowardsThePlayerWhateverTheDistance) {
    struct Case {
        float3 start;
        float3 expected;  // speed 10, one frame of 0.1 s, player at (1, 0, 1)
    };
    // The step is 10 * 0.1 = 1 unit, whether the player is 100 units away or half a unit. From (4,
    // 4, 1) the offset to the player is (-3, -4, 0) with length 5, so the step is (-0.6, -0.8, 0)
    // and ends at (3.4, 3.2, 1).
    const Case cases[] = {
        {{3, 0, 1}, {2, 0, 1}},
        {{1, 0, -99}, {1, 0, -98}},
        {{4, 4, 1}, {3.4f, 3.2f, 1}},  // 5 away along (3, 4, 0): in three dimensions
        {{1.5f, 0, 1}, {0.5f, 0, 1}},  // half a unit short of the player: overshoots by half a unit
    };
    Player(float3(1, 0, 1));
    std::vector<Ecs::Entity> collectables;
    for (const Case& c : cases) collectables.push_back(Collectable(c.start, 10.0f));
    clock.Frame(0.1f);
    for (size_t i = 0; i < collectables.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        ExpectNear(Position(collectables[i]), cases[i].expected);
        EXPECT_EQ(world.Get<Ecs::LocalTransform>(collectables[i]).Scale, 1.5f);
    }

    // The overshot one turns back on the next frame.
    clock.Frame(0.1f);
    // From x = 0.5 the player at x = 1 now lies the other way, so a full step leads back to 1.5. A
    // collectable this close swings around the player until something else ends its flight.
    ExpectNear(Position(collectables[3]), float3(1.5f, 0, 1));
}

TEST_F(CollectableFlight, OnlyFlyingCollectablesInPlayMove) {
    struct Case {
        const char* name;
        Change change;
        bool moves;
    };
    const Case cases[] = {
        {"flying in play", Change::None, true},
        {"flight not started", Change::FlightNotStarted, false},
        {"paused", Change::Paused, false},
        {"not started yet", Change::NotStarted, false},
        {"no range data", Change::NoRangeData, false},
        {"not a collectable", Change::NotACollectable, false},
    };
    Player(float3(0));
    std::vector<Ecs::Entity> collectables;
    // The distances are powers of two: 0.25 minus a step of 1 * 0.125 is exactly 0.125, which
    // allows the exact comparison below.
    for (const Case& c : cases) collectables.push_back(Collectable(float3(0, 0, 0.25f), 1.0f, c.change));
    clock.Frame(0.125f);
    for (size_t i = 0; i < collectables.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(Position(collectables[i]), float3(0, 0, cases[i].moves ? 0.125f : 0.25f));
    }
}

// At zero distance there is no direction, and normalizing the offset would divide by zero and
// spread NaN into the position. The second collectable is a millionth away, so it must still get a
// usable direction and take its whole step of 1, from about -3 to about -2.
TEST_F(CollectableFlight, ACollectableOnThePlayerStaysPut) {
    Player(float3(2, 0.5f, -3));
    const Ecs::Entity on = Collectable(float3(2, 0.5f, -3), 10.0f);
    const Ecs::Entity near = Collectable(float3(2, 0.5f, -3.000001f), 10.0f);
    clock.Frame(0.1f);
    EXPECT_EQ(Position(on), float3(2, 0.5f, -3));
    const float3 p = Position(near);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_NEAR(p.z, -2.0f, 1e-5f) << "a hair's breadth away still gives a way to go";
}

TEST_F(CollectableFlight, RestsWhileNoPlayerExists) {
    const Ecs::Entity collectable = Collectable(float3(4, 0, 0), 10.0f);
    clock.Frame(0.1f);
    EXPECT_EQ(Position(collectable), float3(4, 0, 0));
    // The system is idle without a player, rather than running and finding nothing to do.
    EXPECT_FALSE(world.World.GetExistingSystemState<MoverCollectableMovementSystem>()->ShouldRun());
}

TEST(CollectableFlightAfterPlayerMovement, FliesAtWhereThePlayerIsThisFrame) {
    Tests::SystemTestWorld world;
    Tests::MovementTestClock clock{world};
    // The collectable system is added first on purpose of the check: the player's position must
    // still be updated before it is read, whatever the order of adding.
    world.Add<MoverCollectableMovementSystem>();
    auto& playerMovement = world.Add<Systems::PlayerMovementSystem>();
    Ecs::EntityManager& manager = world.Manager();
    // The cleanup record is required here, because the player's system does not match a player
    // without it.
    const Ecs::Entity player = manager.CreateEntity<PlayerTag, Ecs::LocalTransform, AfterDyingCleanupData>();
    const Ecs::Entity collectable = manager.CreateEntity<CollectableTag, MoverCollectableRangeData, MoveStateTag,
                                                         MoveData, PlayStateTag, PauseStateTag, Ecs::LocalTransform>();
    world.SetEnabled<PauseStateTag>(collectable, false);
    manager.SetComponentData(collectable, MoveData{{}, 10.0f});

    playerMovement.SetData(float3(0, 0, 5));
    clock.Frame(0.1f);
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(player).Position, float3(0, 0, 5));
    // Player and collectable both start at the origin. Had the flight read the old player
    // position, the distance would be zero and the collectable would stay; reaching z = 1 shows
    // that it saw the player at z = 5.
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(collectable).Position, float3(0, 0, 1));
}

}  // namespace
