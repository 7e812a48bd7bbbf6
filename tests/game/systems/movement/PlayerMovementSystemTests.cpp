/*
 * Checks that the position last reported through SetData() is copied in each frame to the player's
 * transform and to the LastPosition of its cleanup record. A report is only stored; the write
 * happens when the world runs a frame, and it is repeated until another report replaces it. The
 * tests start from a distinctive transform and record, so that a write to any other field would be
 * noticed.
 */
#include <gtest/gtest.h>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/movement/PlayerMovementSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::PlayerMovementSystem;

class PlayerMovement : public ::testing::Test {
protected:
    // The reference is bound to what Add() returns, so the world has to be declared before it and
    // already be built at this point.
    PlayerMovement() : system(world.Add<PlayerMovementSystem>()) {}

    Ecs::EntityManager& Manager() { return world.Manager(); }

    // Turned, scaled and off the origin, so that a write of the whole transform would show.
    Ecs::Entity Player(bool prepared = true) {
        const Ecs::Entity e = Manager().CreateEntity<PlayerTag, Ecs::LocalTransform>();
        Manager().SetComponentData(e, Start);
        if (prepared) Manager().AddComponentData(e, AfterDyingCleanupData{{}, float3(-1, -1, -1), 42});
        return e;
    }

    // Position and LastPosition must agree after a frame, while rotation, scale and the record's
    // Value keep what Player() gave them.
    void ExpectPlayerAt(Ecs::Entity e, float3 position) {
        const Ecs::LocalTransform transform = world.Get<Ecs::LocalTransform>(e);
        EXPECT_EQ(transform.Position, position);
        EXPECT_EQ(transform.Rotation, Start.Rotation);
        EXPECT_EQ(transform.Scale, Start.Scale);
        const AfterDyingCleanupData cleanup = world.Get<AfterDyingCleanupData>(e);
        EXPECT_EQ(cleanup.LastPosition, position);
        EXPECT_EQ(cleanup.Value, 42);
    }

    const Ecs::LocalTransform Start{{}, float3(7, 8, 9), glm::angleAxis(0.7f, glm::normalize(float3(1, 2, 3))), 2.5f};
    Tests::SystemTestWorld world;
    PlayerMovementSystem& system;
};

TEST_F(PlayerMovement, PlacesThePlayerAtTheOriginUntilTheFirstReport) {
    const Ecs::Entity player = Player();
    world.Frame();
    // The player began at (7, 8, 9), so reaching the origin proves a write took place: with no
    // report yet, the stored position is zero.
    ExpectPlayerAt(player, float3(0));
}

TEST_F(PlayerMovement, WritesTheLastReportEveryFrameUntilTheNextOne) {
    const Ecs::Entity player = Player();
    system.SetData(float3(1, 2, 3));
    // Two reports before one frame do not queue up; the second replaces the first.
    system.SetData(float3(4, 0.5f, -6));
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(player).Position, Start.Position) << "a report only stores";
    world.Frame();
    ExpectPlayerAt(player, float3(4, 0.5f, -6));

    // A frame without a report writes the same position again, over whatever moved the entity.
    Manager().SetComponentData(player, Ecs::LocalTransform{{}, float3(100, 0, 0), Start.Rotation, Start.Scale});
    world.Frame();
    ExpectPlayerAt(player, float3(4, 0.5f, -6));
}

// Unlike the enemy and collectable movement, mirroring does not look at the play and pause tags.
TEST_F(PlayerMovement, MirrorsDuringAPause) {
    const Ecs::Entity player = Player();
    Manager().AddComponent<PlayStateTag>(player);
    Manager().AddComponent<PauseStateTag>(player);
    world.SetEnabled<PlayStateTag>(player, false);
    system.SetData(float3(3, 0, 3));
    world.Frame();
    ExpectPlayerAt(player, float3(3, 0, 3));
}

TEST_F(PlayerMovement, WaitsForThePlayersCleanupRecordAndForAPlayerAtAll) {
    system.SetData(float3(5, 0, 5));
    world.Frame();
    EXPECT_FALSE(world.World.GetExistingSystemState<PlayerMovementSystem>()->ShouldRun()) << "idle without a player";

    // Before its first frame the player has no AfterDyingCleanupData and is not matched.
    const Ecs::Entity player = Player(false);
    // A player exists now, but without the cleanup record its transform must stay untouched too,
    // not just the record.
    world.Frame();
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(player).Position, Start.Position);

    // The report made while no player existed is the one that lands.
    Manager().AddComponentData(player, AfterDyingCleanupData{{}, float3(0), 42});
    world.Frame();
    ExpectPlayerAt(player, float3(5, 0, 5));
}

TEST_F(PlayerMovement, LeavesEntitiesOtherThanThePlayerAlone) {
    // This entity has both components the system writes and lacks just the player tag, so the tag
    // alone must keep it out.
    const Ecs::Entity other = Manager().CreateEntity<Ecs::LocalTransform, AfterDyingCleanupData>();
    Manager().SetComponentData(other, Ecs::LocalTransform::FromPosition(float3(1, 1, 1)));
    Player();
    system.SetData(float3(9, 9, 9));
    world.Frame();
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(other).Position, float3(1, 1, 1));
    EXPECT_EQ(world.Get<AfterDyingCleanupData>(other).LastPosition, float3(0));
}

}  // namespace
