/*
 * Feeds limb poses to LimbPositionReadDataSystem through SetData and checks what an update puts
 * into the LimbPositionBuffer of a holder entity. In the fixture, Frame advances the clock and
 * updates the world, Poses copies the buffer out sorted by id, and Consume empties it as a reader
 * would, so that the next hand-over starts from nothing. The last test builds its own world from a
 * registry and uses a probe system to look in mid-frame, when limb spawning and pose hand-over
 * must be done and the transforms are still to come.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/LocalToWorldSystem.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/systems/spawning/AttackerLimbSpawnSystem.h"
#include "game/systems/spawning/LimbPositionReadDataSystem.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::LimbPositionReadDataSystem;

quaternion Turn(float radians) { return glm::angleAxis(radians, float3(0.0f, 1.0f, 0.0f)); }

class LimbPositions : public ::testing::Test {
protected:
    // The world has to be declared before this reference: members are initialised in declaration
    // order, and AddSystem needs a finished world.
    LimbPositions() : system(world.AddSystem<LimbPositionReadDataSystem>()) {}

    Ecs::EntityManager& Manager() { return world.EntityManager(); }

    Ecs::Entity Holder() {
        const Ecs::Entity holder = Manager().CreateEntity<LimbDataHolderTag, LimbIdData, DamageData, LimbPositionBuffer>();
        return holder;
    }

    // The buffer's poses by id; what the limb movement system would read and clear.
    std::vector<LimbPositionBuffer> Poses(Ecs::Entity holder) {
        std::vector<LimbPositionBuffer> poses;
        for (const LimbPositionBuffer& pose : Manager().GetBuffer<LimbPositionBuffer>(holder)) poses.push_back(pose);
        // Sorting frees the tests from the order in which the system fills the buffer, so poses[0]
        // is the lowest id.
        std::stable_sort(poses.begin(), poses.end(), [](const auto& a, const auto& b) { return a.UniqueId < b.UniqueId; });
        return poses;
    }
    void Consume(Ecs::Entity holder) { Manager().GetBuffer<LimbPositionBuffer>(holder).Clear(); }

    void Frame() {
        world.SetTime(elapsed += 1.0 / 30.0, 1.0f / 30.0f);
        world.Update();
    }

    Ecs::World world;
    LimbPositionReadDataSystem& system;
    double elapsed = 0.0;
};

void ExpectPose(const LimbPositionBuffer& pose, int id, float3 position, quaternion rotation) {
    // The comparison has no tolerance, so a pose has to pass through the system unchanged. Calling
    // Turn twice with the same angle gives equal quaternions.
    EXPECT_EQ(pose.UniqueId, id);
    EXPECT_EQ(pose.Position, position) << "limb " << id;
    EXPECT_EQ(pose.Rotation, rotation) << "limb " << id;
}

TEST_F(LimbPositions, EveryKnownLimbIsSentOnceAtAnUpdateAfterAReport) {
    const Ecs::Entity holder = Holder();
    system.SetData(4, float3(1.0f, 0.0f, 0.0f), Turn(0.1f));
    system.SetData(9, float3(0.0f, 2.0f, 0.0f), Turn(0.2f));
    Frame();
    std::vector<LimbPositionBuffer> poses = Poses(holder);
    ASSERT_EQ(poses.size(), 2u);
    ExpectPose(poses[0], 4, float3(1.0f, 0.0f, 0.0f), Turn(0.1f));
    ExpectPose(poses[1], 9, float3(0.0f, 2.0f, 0.0f), Turn(0.2f));
    Consume(holder);

    // Frames without a report leave the buffer alone, also when something else put poses there.
    Frame();
    EXPECT_TRUE(Poses(holder).empty());
    LimbPositionBuffer foreign;
    foreign.UniqueId = 77;
    Manager().GetBuffer<LimbPositionBuffer>(holder).Add(foreign);
    Frame();
    // Sending the known limbs again would add 4 and 9, and clearing would leave none; a count of
    // one means the update did neither.
    ASSERT_EQ(Poses(holder).size(), 1u);
    Consume(holder);

    // One limb reports: the other, silent since, is sent again at its last pose.
    system.SetData(9, float3(0.0f, 3.0f, 0.0f), Turn(0.3f));
    Frame();
    poses = Poses(holder);
    ASSERT_EQ(poses.size(), 2u);
    ExpectPose(poses[0], 4, float3(1.0f, 0.0f, 0.0f), Turn(0.1f));
    ExpectPose(poses[1], 9, float3(0.0f, 3.0f, 0.0f), Turn(0.3f));
}

TEST_F(LimbPositions, TheLastReportOfAnIdBeforeTheUpdateWins) {
    const Ecs::Entity holder = Holder();
    system.SetData(4, float3(1.0f), Turn(0.1f));
    system.SetData(4, float3(2.0f), Turn(0.2f));
    system.SetData(4, float3(3.0f), Turn(0.3f));
    Frame();
    const std::vector<LimbPositionBuffer> poses = Poses(holder);
    ASSERT_EQ(poses.size(), 1u);
    ExpectPose(poses[0], 4, float3(3.0f), Turn(0.3f));
}

TEST_F(LimbPositions, ReportsWaitForAHolderToExist) {
    system.SetData(4, float3(1.0f), Turn(0.1f));
    // Two updates pass with nowhere to put the pose. The report must outlive both, or the holder
    // made afterwards would stay empty.
    Frame();
    Frame();
    const Ecs::Entity holder = Holder();
    Frame();
    const std::vector<LimbPositionBuffer> poses = Poses(holder);
    ASSERT_EQ(poses.size(), 1u);
    ExpectPose(poses[0], 4, float3(1.0f), Turn(0.1f));
}

// Stands where the limb movement system stands: after the pose hand-over, before the transforms.
struct LimbMoverProbe : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<LimbPositionReadDataSystem>;
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;
    // Static because the world creates the probe itself from the registry and the test reads the
    // counts afterwards. No count can be -1, so a probe that did not run fails the checks.
    static inline int SeenLimbs = -1;
    static inline int SeenPoses = -1;
    void OnUpdate(Ecs::SystemState& state) {
        SeenLimbs = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>()).CalculateEntityCount();
        SeenPoses = state.EntityManager().GetSingletonBuffer<LimbPositionBuffer>().Length();
    }
};

TEST(LimbSpawnOrder, ALimbMadeThisFrameMeetsThisFramesPosesBeforeTheTransforms) {
    Ecs::World world;
    Ecs::SystemRegistry registry;
    // Joined in the order least favourable to the declarations.
    registry.Add<LimbMoverProbe>();
    registry.Add<LimbPositionReadDataSystem>();
    registry.Add<Systems::AttackerLimbSpawnSystem>();
    registry.Add<Ecs::LocalToWorldSystem>();
    world.CreateSystems(registry);
    Ecs::EntityManager& manager = world.EntityManager();

    manager.CreateEntity<LimbDataHolderTag, LimbPositionBuffer>();
    const Ecs::Entity kind = manager.CreateEntity<Ecs::TemplateTag, AttackerLimbTag, Ecs::LocalTransform,
                                                  Ecs::LocalToWorld, LimbIdData, DamageData, DamageTimeData, RandomData,
                                                  DestroyTag>();
    const Ecs::Entity spawner = manager.CreateEntity<AttackLimbSpawnerTag, AttackLimbSpawnBuffer>();
    AttackLimbSpawnBuffer element;
    element.Entity = kind;
    manager.GetBuffer<AttackLimbSpawnBuffer>(spawner).Add(element);

    Systems::AttackerLimbDataModel model;
    model.Id = 3;
    model.Position = float3(2.0f, 1.0f, 0.0f);
    world.GetExistingSystem<Systems::AttackerLimbSpawnSystem>()->SetDataModel(model);
    // The limb and its pose are both pending when the frame starts. The reported x of 2.5 differs
    // from the spawn x of 2.0, so the position check at the end can tell the two apart.
    world.GetExistingSystem<LimbPositionReadDataSystem>()->SetData(3, float3(2.5f, 1.0f, 0.0f), Math::Identity());
    world.SetTime(1.0 / 30.0, 1.0f / 30.0f);
    world.Update();

    // One and not two: the kind entity carries AttackerLimbTag as well, but its TemplateTag keeps
    // it out of the query.
    EXPECT_EQ(LimbMoverProbe::SeenLimbs, 1);
    EXPECT_EQ(LimbMoverProbe::SeenPoses, 1);
    const auto limbs = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<AttackerLimbTag>()).ToEntityArray();
    ASSERT_EQ(limbs.size(), 1u);
    // The probe moves nothing, so the matrix shows the spawn position. It also shows that the
    // transforms ran after the spawn within the same update.
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalToWorld>(limbs[0]).Position(), float3(2.0f, 1.0f, 0.0f));
}

}  // namespace
