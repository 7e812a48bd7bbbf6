/*
 * Checks that LocalToWorldSystem turns each entity's LocalTransform, and its chain of parents,
 * into a LocalToWorld matrix. The fixture owns a world with that system registered; a test spawns
 * entities, calls Update and reads the matrices back. Results are only meaningful after an update,
 * since Spawn leaves LocalToWorld unset. The cases go from single roots through chains and
 * unusable parents to many entities and cloned hierarchies.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <vector>

#include "engine/ecs/LocalToWorldSystem.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"

using namespace Velmora::Ecs;
using Velmora::float3;
using Velmora::float4;
using Velmora::quaternion;

namespace TransformTests {

// A quarter turn about +Y takes +Z (forward) to +X and +X to -Z.
const quaternion QuarterTurn = glm::angleAxis(glm::half_pi<float>(), float3(0, 1, 0));

// The quarter turn is built from a rounded half pi, so rotated results miss whole numbers slightly
// and need a tolerance. Each axis is checked separately, so a failure reports all that are off.
void ExpectNear(const float3& actual, const float3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// The fourth component of 1 makes the matrix's translation apply to the point; with 0 only
// rotation and scale would.
float3 WorldPoint(const LocalToWorld& transform, const float3& local) {
    return float3(transform.Value * float4(local, 1.0f));
}

class TransformTest : public ::testing::Test {
protected:
    TransformTest() {
        SystemRegistry registry;
        registry.Add<LocalToWorldSystem>();
        world.CreateSystems(registry);
    }

    // A null parent means no Parent component is added at all, which makes the entity a root.
    Entity Spawn(const LocalTransform& local, Entity parent = Entity::Null()) {
        const Entity e = em.CreateEntity<LocalTransform, LocalToWorld>();
        em.SetComponentData(e, local);
        if (!parent.IsNull()) em.AddComponentData(e, Parent{{}, parent});
        return e;
    }
    LocalToWorld Get(Entity e) { return em.GetComponentData<LocalToWorld>(e); }

    // Must stay declared before em, which is initialised from it; members are initialised in order
    // of declaration.
    World world;
    EntityManager& em = world.EntityManager();
};

TEST_F(TransformTest, RootGetsItsOwnPositionRotationAndScale) {
    const Entity plain = Spawn(LocalTransform{});
    LocalTransform turned = LocalTransform::FromPosition(float3(1, 2, 3));
    turned.Rotation = QuarterTurn;
    turned.Scale = 2;
    const Entity root = Spawn(turned);
    world.Update();

    // Compared exactly, as the identity needs no rounding.
    EXPECT_EQ(Get(plain).Value, Velmora::float4x4(1.0f)) << "the default transform is the identity";
    ExpectNear(Get(root).Position(), float3(1, 2, 3), "position");
    ExpectNear(Get(root).Forward(), float3(1, 0, 0), "forward is unit length under scale");
    // Scaling by 2 gives (0, 0, 2), the turn takes that to (2, 0, 0), and adding (1, 2, 3) gives
    // (3, 2, 3).
    ExpectNear(WorldPoint(Get(root), float3(0, 0, 1)), float3(3, 2, 3), "rotated then scaled then moved");
}

TEST_F(TransformTest, ChildrenFollowTheirParentsAtAnyDepthInTheSameFrame) {
    LocalTransform rootLocal = LocalTransform::FromPosition(float3(10, 0, 0));
    rootLocal.Rotation = QuarterTurn;
    rootLocal.Scale = 2;
    const Entity root = Spawn(rootLocal);
    const Entity child = Spawn(LocalTransform::FromPosition(float3(1, 0, 0)));
    // Parented deepest first, so that iteration meets the grandchild before its parent.
    const Entity grandchild = Spawn(LocalTransform::FromPosition(float3(0, 0, 1)), child);
    em.AddComponentData(child, Parent{{}, root});

    world.Update();
    // The offset (1, 0, 0) doubles to (2, 0, 0), turns to (0, 0, -2) and is added to the root's
    // (10, 0, 0).
    ExpectNear(Get(child).Position(), float3(10, 0, -2), "child: parent's rotation and scale apply to its offset");
    // The root's turn and scale reach down the chain: (0, 0, 1) becomes (2, 0, 0), added to the
    // child's (10, 0, -2). A stale child matrix would give another result in this first frame.
    ExpectNear(Get(grandchild).Position(), float3(12, 0, -2), "grandchild");
    ExpectNear(Get(grandchild).Forward(), float3(1, 0, 0), "grandchild inherits the turn");

    // Replaces the whole transform, so the earlier rotation and scale are gone too and the offsets
    // below add up unturned.
    em.SetComponentData(root, LocalTransform::FromPosition(float3(0, 5, 0)));
    world.Update();
    ExpectNear(Get(child).Position(), float3(1, 5, 0), "child after the root moved");
    ExpectNear(Get(grandchild).Position(), float3(1, 5, 1), "grandchild after the root moved");
}

TEST_F(TransformTest, ChildWithoutAUsableParentIsPlacedAsARoot) {
    const Entity bare = em.CreateEntity();  // no LocalToWorld to read
    const Entity doomed = Spawn(LocalTransform::FromPosition(float3(5, 0, 0)));
    const Entity ofBare = Spawn(LocalTransform::FromPosition(float3(1, 0, 0)), bare);
    const Entity orphan = Spawn(LocalTransform::FromPosition(float3(2, 0, 0)), doomed);
    // The orphan keeps a Parent that names a destroyed entity. Its expected x is its own 2, not 7
    // with the parent's 5 added.
    em.DestroyEntity(doomed);
    world.Update();
    ExpectNear(Get(ofBare).Position(), float3(1, 0, 0), "parent without LocalToWorld");
    ExpectNear(Get(orphan).Position(), float3(2, 0, 0), "destroyed parent");
}

TEST_F(TransformTest, ParentWithoutLocalTransformLendsItsLocalToWorld) {
    // Without a LocalTransform, the anchor's matrix is not recomputed, so the value set here is
    // what the child is placed against.
    const Entity anchor = em.CreateEntity<LocalToWorld>();
    em.SetComponentData(anchor, LocalToWorld{{}, Velmora::Math::TRS(float3(0, 0, 7), Velmora::Math::Identity(), 1)});
    const Entity child = Spawn(LocalTransform::FromPosition(float3(1, 0, 0)), anchor);
    world.Update();
    ExpectNear(Get(child).Position(), float3(1, 0, 7), "child of a LocalToWorld set from elsewhere");
}

TEST_F(TransformTest, EveryRootAcrossManyChunksIsWritten) {
    std::vector<Entity> roots;
    // Each root gets its own x, so a matrix that was skipped or written to the wrong entity shows
    // up at its index.
    for (int i = 0; i < 1000; ++i) roots.push_back(Spawn(LocalTransform::FromPosition(float3(float(i), 0, 0))));
    world.Update();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Get(roots[size_t(i)]).Position().x, float(i)) << i;
}

TEST_F(TransformTest, InstantiatedChildPointsAtTheInstantiatedParent) {
    const Entity templateRoot = Spawn(LocalTransform::FromPosition(float3(3, 0, 0)));
    const Entity templateChild = Spawn(LocalTransform::FromPosition(float3(0, 1, 0)), templateRoot);
    auto group = em.AddBuffer<LinkedEntityGroup>(templateRoot);
    // The root lists itself first, which puts the child at index 1 in the clone's group as well.
    group.Add(LinkedEntityGroup{{}, templateRoot});
    group.Add(LinkedEntityGroup{{}, templateChild});

    const Entity clone = em.Instantiate(templateRoot);
    const Entity cloneChild = em.GetBuffer<LinkedEntityGroup>(clone)[1].Value;
    // Parent is an entity reference inside the group, so instantiation remaps it before any update
    // runs.
    EXPECT_EQ(em.GetComponentData<Parent>(cloneChild).Value, clone);

    // Moves only the clone. Its child should end at (-3, 1, 0), while the original pair stays at x
    // = 3.
    em.SetComponentData(clone, LocalTransform::FromPosition(float3(-3, 0, 0)));
    world.Update();
    ExpectNear(Get(cloneChild).Position(), float3(-3, 1, 0), "the clone's child follows the clone");
    ExpectNear(Get(templateChild).Position(), float3(3, 1, 0), "the original's child follows the original");
}

}  // namespace TransformTests
