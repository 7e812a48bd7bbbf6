/*
 * Tests the development aid that shows limbs as boxes in a scene. Whole frames are run, and then
 * both sides are compared: the LimbTestObjectData on the limb entity and the objects in the scene.
 * SetSceneRuntime connects the two and must be called before a frame can make boxes. A box appears
 * in one frame and takes its limb's place in the next, so checks of positions need two frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ecs/TransformComponents.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scenephysics/BoxCollider.h"
#include "game/components/LimbComponents.h"
#include "game/systems/dev/VisualLimbTestSystem.h"
#include "tests/game/systems/SystemTestWorld.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;
using Systems::VisualLimbTestSystem;

class VisualLimbTest : public ::testing::Test {
protected:
    Ecs::Entity Limb(float3 position, quaternion rotation) {
        const Ecs::Entity e = world.Manager().CreateEntity<AttackerLimbTag, Ecs::LocalTransform>();
        Move(e, position, rotation);
        return e;
    }
    void Move(Ecs::Entity e, float3 position, quaternion rotation) {
        // Replaces the whole transform, so whatever the limb held before is lost, its scale
        // included.
        Ecs::LocalTransform transform = Ecs::LocalTransform::FromPosition(position);
        transform.Rotation = rotation;
        world.Manager().SetComponentData(e, transform);
    }
    // Null while the limb has no box. The pointer does not own the object, which lives on in the
    // scene when the limb is destroyed.
    Scenes::SceneObject* Cube(Ecs::Entity limb) {
        if (!world.Manager().HasComponent<LimbTestObjectData>(limb)) return nullptr;
        return world.Manager().GetComponentObject<LimbTestObjectData>(limb).Visual.Get();
    }
    // Counts whatever is in the scene, which works because the fixture's scene starts out empty.
    size_t CubeCount() { return scene.Objects().size(); }

    Tests::SystemTestWorld world;
    Scenes::SceneRuntime scenes;
    // Refers into the runtime above, so it must stay declared after it: members are initialised in
    // order of declaration.
    Scenes::Scene& scene = scenes.CreateScene("Game");
};

TEST_F(VisualLimbTest, EveryLimbGetsOneBoxThatFollowsItFromTheNextFrame) {
    world.Add<VisualLimbTestSystem>().SetSceneRuntime(scenes);
    const quaternion turned = glm::angleAxis(1.0f, float3(0, 1, 0));
    const Ecs::Entity a = Limb(float3(1, 2, 3), turned);
    const Ecs::Entity b = Limb(float3(-4, 0, 2), Math::Identity());
    world.Frame();

    ASSERT_NE(Cube(a), nullptr);
    ASSERT_NE(Cube(b), nullptr);
    EXPECT_NE(Cube(a), Cube(b));
    EXPECT_EQ(&Cube(a)->GetScene(), &scene);
    EXPECT_EQ(Cube(a)->GetTransform().Position(), float3(0)) << "a new box is placed from the next update on";

    world.Frame();
    EXPECT_EQ(CubeCount(), 2u);
    EXPECT_EQ(Cube(a)->GetTransform().Position(), float3(1, 2, 3));
    // The dot product of two equal unit quaternions is 1, which compares the rotations with room
    // for rounding.
    EXPECT_FLOAT_EQ(glm::dot(Cube(a)->GetTransform().Rotation(), turned), 1.0f);
    EXPECT_EQ(Cube(b)->GetTransform().Position(), float3(-4, 0, 2));

    // Box b already exists and follows in this very frame, while the new limb c only gets its box.
    Move(b, float3(7, 7, 7), Math::Identity());
    const Ecs::Entity c = Limb(float3(9, 9, 9), Math::Identity());
    world.Frame();
    EXPECT_EQ(CubeCount(), 3u);
    EXPECT_EQ(Cube(b)->GetTransform().Position(), float3(7, 7, 7));
    ASSERT_NE(Cube(c), nullptr);

    // Fetched before the limb goes, since the limb is the only way from the entity to its box.
    Scenes::SceneObject* left = Cube(c);
    world.Manager().DestroyEntity(c);
    world.Frame();
    EXPECT_EQ(CubeCount(), 3u) << "a destroyed limb leaves its box";
    EXPECT_EQ(left->Name(), "LimbTestCube");
}

TEST_F(VisualLimbTest, IsNotCreatedWithTheWorldAndDoesNothingWithoutAScene) {
    Ecs::SystemRegistry registry;
    registry.Add<VisualLimbTestSystem>();
    // Registering the system is not enough to have it created with the world, so tests add it by
    // hand.
    world.World.CreateSystems(registry);
    EXPECT_EQ(world.World.GetExistingSystem<VisualLimbTestSystem>(), nullptr);

    const Ecs::Entity limb = Limb(float3(1), Math::Identity());
    // Added without SetSceneRuntime, so a frame must neither make a box nor mark the limb.
    world.Add<VisualLimbTestSystem>();
    world.Frame();
    EXPECT_FALSE(world.Manager().HasComponent<LimbTestObjectData>(limb));
    EXPECT_EQ(CubeCount(), 0u);
}

// The cubes were bare objects that were never brought to life, so the aid showed nothing.
TEST_F(VisualLimbTest, EachBoxIsADrawnUnitCubeWhoseColliderIsOff) {
    world.Add<VisualLimbTestSystem>().SetSceneRuntime(scenes);
    const Ecs::Entity a = Limb(float3(1, 2, 3), Math::Identity());
    Limb(float3(-1, 0, 0), Math::Identity());
    world.Frame();
    // The second frame moves the boxes to their limbs. Without it the position check at the end
    // would find the box at the origin.
    world.Frame();

    Scenes::SceneObject& cube = *Cube(a);
    const auto* mesh = cube.GetComponent<Render::MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->IsActiveAndEnabled());
    EXPECT_EQ(mesh->Shape, Render::MeshShape::Box);
    EXPECT_EQ(mesh->Size, float3(1));
    const auto* collider = cube.GetComponent<ScenePhysics::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->IsActiveAndEnabled());

    Render::InstanceBatches drawn;
    EXPECT_EQ(Render::MeshRenderer::GatherAll(scenes, drawn), 2u);
    ASSERT_EQ(drawn.Of(Render::MeshShape::Box).size(), 2u);
    // Column 3 of the model matrix holds the translation. Entry 0 is expected to be the box of the
    // limb created first.
    EXPECT_EQ(float3(drawn.Of(Render::MeshShape::Box)[0].Model[3]), float3(1, 2, 3)) << "drawn where its limb is";
}

}  // namespace
