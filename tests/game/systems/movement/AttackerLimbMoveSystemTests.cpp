/*
 * Tests that reported poses move the limbs with the same id and are used up within the frame. The
 * poses wait in a buffer on one holder entity: Report appends to it, a frame lets the system match
 * UniqueId against LimbIdData, and Pending shows what is left. The last test reports through the
 * reader system instead and so covers the hand-over between the two systems.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/systems/movement/AttackerLimbMoveSystem.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::AttackerLimbMoveSystem;

// Builds both the reported and the expected rotations, so the tests can compare them for exact
// equality.
quaternion Turn(float radians) { return glm::angleAxis(radians, float3(0.0f, 1.0f, 0.0f)); }

LimbPositionBuffer Pose(int32_t id, float3 position, float radians) {
    LimbPositionBuffer pose;
    pose.UniqueId = id;
    pose.Position = position;
    pose.Rotation = Turn(radians);
    return pose;
}

class AttackerLimbMove : public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<AttackerLimbMoveSystem>();
        // The system runs only while a holder exists, so each test starts with one.
        holder = Manager().CreateEntity<LimbDataHolderTag, LimbPositionBuffer>();
    }

    Ecs::EntityManager& Manager() { return world.Manager(); }

    // Paused, to show that limbs follow their scene objects whatever the game state.
    Ecs::Entity Limb(int32_t id) {
        const Ecs::Entity e =
            Manager().CreateEntity<AttackerLimbTag, LimbIdData, Ecs::LocalTransform, PlayStateTag, PauseStateTag>();
        // PauseStateTag stays on, so the limb is in the paused state and not merely without a
        // state.
        world.SetEnabled<PlayStateTag>(e, false);
        Manager().SetComponentData(e, LimbIdData{{}, id});
        Manager().SetComponentData(e, Start);
        return e;
    }
    void Report(const LimbPositionBuffer& pose) { Manager().GetBuffer<LimbPositionBuffer>(holder).Add(pose); }
    int Pending() { return Manager().GetBuffer<LimbPositionBuffer>(holder).Length(); }
    Ecs::LocalTransform Transform(Ecs::Entity e) { return world.Get<Ecs::LocalTransform>(e); }

    // Away from the origin, turned and scaled, so an untouched limb differs from a reset one. The
    // scale of 0.75 also shows that a pose carries position and rotation but leaves the scale
    // alone.
    const Ecs::LocalTransform Start{{}, float3(1, 1, 1), Turn(0.3f), 0.75f};
    Tests::SystemTestWorld world;
    Ecs::Entity holder;
};

TEST_F(AttackerLimbMove, PlacesEachLimbAtTheFirstPoseReportedForItsIdAndConsumesThemAll) {
    const Ecs::Entity seven = Limb(7);
    const Ecs::Entity three = Limb(3);
    const Ecs::Entity silent = Limb(11);
    // Shares id 3 with a real limb but has no AttackerLimbTag. If the id alone decided, it would
    // move to (0, 2, 0).
    const Ecs::Entity notALimb = Manager().CreateEntity<LimbIdData, Ecs::LocalTransform>();
    Manager().SetComponentData(notALimb, LimbIdData{{}, 3});
    Manager().SetComponentData(notALimb, Start);

    Report(Pose(3, float3(0, 2, 0), 1.0f));
    Report(Pose(7, float3(4, 0, 4), 0.5f));
    Report(Pose(99, float3(-9, 0, 0), 0.1f));  // no such limb
    Report(Pose(3, float3(8, 8, 8), 2.0f));    // later than the first for 3
    world.Frame();

    EXPECT_EQ(Transform(three).Position, float3(0, 2, 0));
    EXPECT_EQ(Transform(three).Rotation, Turn(1.0f));
    EXPECT_EQ(Transform(seven).Position, float3(4, 0, 4));
    EXPECT_EQ(Transform(seven).Rotation, Turn(0.5f));
    for (const Ecs::Entity e : {three, seven}) EXPECT_EQ(Transform(e).Scale, Start.Scale);
    for (const Ecs::Entity e : {silent, notALimb}) {
        EXPECT_EQ(Transform(e).Position, Start.Position);
        EXPECT_EQ(Transform(e).Rotation, Start.Rotation);
    }
    EXPECT_EQ(Pending(), 0) << "every pose is consumed, the dropped ones too";

    // The duplicate is gone with the rest of the buffer, not applied a frame late.
    world.Frame();
    // Had the second pose for id 3 stayed in the buffer, the limb would now be at (8, 8, 8).
    EXPECT_EQ(Transform(three).Position, float3(0, 2, 0));
}

TEST_F(AttackerLimbMove, AFrameWithoutPosesLeavesEveryLimbWhereItIs) {
    const Ecs::Entity limb = Limb(5);
    Report(Pose(5, float3(2, 0, 2), 0.4f));
    world.Frame();
    // Moved back by hand, so a pose applied a second time would show as (2, 0, 2) and not (1, 1,
    // 1).
    Manager().SetComponentData(limb, Start);
    world.Frame();
    EXPECT_EQ(Transform(limb).Position, Start.Position);
    EXPECT_EQ(Transform(limb).Rotation, Start.Rotation);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(AttackerLimbMove, KeepsUpWithManyLimbsInOneFrame) {
    // More limbs than a fight usually carries, so the frame's map outgrows its first storage.
    std::vector<Ecs::Entity> limbs;
    for (int32_t id = 0; id < 300; ++id) {
        // Ids in steps of 17 run up to 5083 and differ from the index, so a mix-up of the two
        // would show. Index 10 has id 170 and belongs at (10, 0, -10), turned by 0.1.
        limbs.push_back(Limb(id * 17));
        Report(Pose(id * 17, float3(float(id), 0, -float(id)), 0.01f * float(id)));
    }
    world.Frame();
    for (int32_t id = 0; id < 300; ++id) {
        EXPECT_EQ(Transform(limbs[size_t(id)]).Position, float3(float(id), 0, -float(id)));
        EXPECT_EQ(Transform(limbs[size_t(id)]).Rotation, Turn(0.01f * float(id)));
    }
}

TEST_F(AttackerLimbMove, IsIdleWithoutAPoseHolder) {
    // Takes away what SetUp made. The limb is still there, so it is the missing holder that keeps
    // the system idle.
    Manager().DestroyEntity(holder);
    Limb(1);
    world.Frame();
    EXPECT_FALSE(world.World.GetExistingSystemState<AttackerLimbMoveSystem>()->ShouldRun());
}

TEST(AttackerLimbMoveAfterReader, APoseReportedBeforeTheFrameIsAppliedInThatFrame) {
    Tests::SystemTestWorld world;
    world.Add<AttackerLimbMoveSystem>();
    // Added after the system that uses its poses, so the pose cannot arrive in time merely through
    // the order of adding.
    auto& reader = world.Add<Systems::LimbPositionReadDataSystem>();
    Ecs::EntityManager& manager = world.Manager();
    const Ecs::Entity holder = manager.CreateEntity<LimbDataHolderTag, LimbPositionBuffer>();
    const Ecs::Entity limb = manager.CreateEntity<AttackerLimbTag, LimbIdData, Ecs::LocalTransform>();
    manager.SetComponentData(limb, LimbIdData{{}, 12});

    reader.SetData(12, float3(3, 1, 3), Turn(0.2f));
    world.Frame();
    EXPECT_EQ(world.Get<Ecs::LocalTransform>(limb).Position, float3(3, 1, 3));
    // Empty again: the pose went through the holder's buffer and was consumed, with nothing left
    // for a later frame.
    EXPECT_EQ(manager.GetBuffer<LimbPositionBuffer>(holder).Length(), 0);
}

}  // namespace
