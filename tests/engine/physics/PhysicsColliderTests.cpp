/*
 * Checks how an authored collider becomes an entity: each test fills in a collider, bakes a scene
 * object that carries it, and then inspects either the resulting components or the refusal text.
 * All tests go through the fixture's bake helper, and the refusal tests wrap it to turn the
 * baker's exception into a string. Entities collect in one manager per test while the helper looks
 * its result up as a singleton, so a test that bakes repeatedly has to destroy each result before
 * the next bake.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsColliderAuthoring.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"

namespace {

using namespace Velmora;
using namespace Velmora::Physics;

class ColliderBaking : public ::testing::Test {
protected:
    // Runs before every test, so when the tests share a process the same authoring and baker pair
    // is registered repeatedly, and that has to stay harmless.
    void SetUp() override { Scenes::BakerRegistry::Register<PhysicsColliderAuthoring, PhysicsColliderBaker>(); }

    // Bakes one object whose authoring is set to the fields of `fields`, in a scene of its own, and
    // returns its entity.
    Ecs::Entity Bake(const PhysicsCollider& fields, float scale = 1.0f) {
        // A fresh scene for each call keeps objects from earlier calls, refused ones included, out
        // of this bake.
        Scenes::Scene& scene = runtime.CreateScene("Game");
        // The refusal tests expect this name inside the message, so it must match their 'Claw'
        // text.
        Scenes::SceneObject& object = runtime.CreateObject(scene, "Claw");
        object.GetTransform().LocalPosition = float3(3, 0, 1);
        object.GetTransform().LocalScale = float3(scale);
        PhysicsColliderAuthoring& authoring = object.AddComponent<PhysicsColliderAuthoring>();
        authoring.Shape = fields.Shape;
        authoring.IsTrigger = fields.IsTrigger;
        authoring.Center = fields.Center;
        authoring.Radius = fields.Radius;
        authoring.HalfExtents = fields.HalfExtents;
        authoring.Height = fields.Height;
        baker.Bake(scene);
        // Relies on this bake's collider being the only one in the manager. A leftover from an
        // earlier call would make the lookup ambiguous.
        return manager.GetSingletonEntity<PhysicsCollider>();
    }

    // The refusal text for `authoring`, or "" when it bakes.
    std::string Refusal(const PhysicsCollider& authoring) {
        try {
            // The entity is dropped here, so after a successful bake the caller has to find it by
            // query to clean up. Exceptions of other types pass through and fail the test.
            Bake(authoring);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "";
    }

    // Must be declared before the baker, which is constructed from it and, by reverse destruction
    // order, is gone before it.
    Ecs::EntityManager manager;
    Scenes::SceneBaker baker{manager};
    Scenes::SceneRuntime runtime;
};

PhysicsCollider Authoring(ColliderShape shape, bool trigger, float3 center, float radius, float3 halfExtents,
                          float height) {
    // Positional initialisation: the empty braces fill the slot ahead of Shape, and the rest must
    // follow the declaration order. Swapping two floats such as radius and height would still
    // compile.
    return PhysicsCollider{{}, shape, trigger, center, radius, halfExtents, height};
}

TEST_F(ColliderBaking, CopiesEveryFieldOntoAMovableEntity) {
    // Each case also sets sizes its shape does not use, such as a height of 2 on the sphere,
    // because the copy must not depend on the shape.
    const PhysicsCollider cases[] = {
        Authoring(ColliderShape::Sphere, true, float3(0, 0.5f, 0), 1.5f, float3(0.5f), 2),
        Authoring(ColliderShape::Box, false, float3(0, 0, 1), 0.5f, float3(1, 2, 3), 2),
        Authoring(ColliderShape::Capsule, true, float3(-1, 0, 0), 0.25f, float3(0.5f), 3),
    };
    for (const PhysicsCollider& a : cases) {
        SCOPED_TRACE(int(a.Shape));
        const Ecs::Entity e = Bake(a);
        const PhysicsCollider c = manager.GetComponentData<PhysicsCollider>(e);
        EXPECT_EQ(c.Shape, a.Shape);
        EXPECT_EQ(c.IsTrigger, a.IsTrigger);
        EXPECT_EQ(c.Center, a.Center);
        EXPECT_EQ(c.Radius, a.Radius);
        EXPECT_EQ(c.HalfExtents, a.HalfExtents);
        EXPECT_EQ(c.Height, a.Height);
        EXPECT_EQ(manager.GetComponentData<Ecs::LocalTransform>(e).Position, float3(3, 0, 1));
        EXPECT_TRUE(manager.HasComponent<Ecs::LocalToWorld>(e));
        manager.DestroyEntity(e);
    }
}

TEST_F(ColliderBaking, TheShapeStaysInTheEntitysOwnSpaceAndTheScaleGoesToTheTransform) {
    const Ecs::Entity e = Bake(Authoring(ColliderShape::Sphere, true, float3(0, 1, 0), 0.5f, float3(0.5f), 2), 2.0f);
    EXPECT_EQ(manager.GetComponentData<PhysicsCollider>(e).Radius, 0.5f);
    EXPECT_EQ(manager.GetComponentData<PhysicsCollider>(e).Center, float3(0, 1, 0));
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalTransform>(e).Scale, 2.0f);
}

TEST_F(ColliderBaking, RefusesANegativeSizeOfTheChosenShapeOnly) {
    struct Case {
        PhysicsCollider authoring;
        std::string refusal;
    };
    const std::string prefix = "PhysicsColliderAuthoring on 'Claw': ";
    // One negative axis is enough to refuse a box, as -0.1 in y shows. The NaN case rules out a
    // plain "Radius < 0" check, which is false for NaN and would let it bake.
    const Case cases[] = {
        {Authoring(ColliderShape::Sphere, true, float3(0), -1, float3(0.5f), 2), prefix + "Radius must not be negative"},
        {Authoring(ColliderShape::Box, true, float3(0), 0.5f, float3(1, -0.1f, 1), 2),
         prefix + "HalfExtents must not be negative"},
        {Authoring(ColliderShape::Capsule, true, float3(0), -0.5f, float3(0.5f), 2), prefix + "Radius must not be negative"},
        {Authoring(ColliderShape::Capsule, true, float3(0), 0.5f, float3(0.5f), -2), prefix + "Height must not be negative"},
        // Sizes the shape does not read are the designer's leftovers, not faults.
        {Authoring(ColliderShape::Sphere, true, float3(0), 1, float3(-1), -1), ""},
        {Authoring(ColliderShape::Box, true, float3(0), -1, float3(1), -1), ""},
        // A point-sized collider still overlaps whatever contains it.
        {Authoring(ColliderShape::Sphere, true, float3(0), 0, float3(0), 0), ""},
        {Authoring(ColliderShape::Sphere, true, float3(0), std::numeric_limits<float>::quiet_NaN(), float3(0.5f), 2), prefix + "Radius must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(Refusal(c.authoring), c.refusal);
        // Accepted cases leave a collider behind that would upset the next bake's singleton
        // lookup; after a refusal there should be nothing to destroy.
        for (Ecs::Entity e : manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PhysicsCollider>()).ToEntityArray())
            manager.DestroyEntity(e);
    }
}

TEST_F(ColliderBaking, RefusesAShapeValueOutsideTheEnumeration) {
    PhysicsCollider a;
    // The other fields keep their defaults, so the shape value alone accounts for the refusal.
    a.Shape = ColliderShape(7);
    EXPECT_EQ(Refusal(a), "PhysicsColliderAuthoring on 'Claw': Shape 7 is not a collider shape");
    // A refused bake must not leave a collider entity behind.
    EXPECT_EQ(manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PhysicsCollider>()).CalculateEntityCount(), 0);
}

}  // namespace
