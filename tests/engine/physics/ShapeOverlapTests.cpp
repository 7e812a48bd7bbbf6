/*
 * Checks the overlap test between placed spheres, boxes and capsules, and the trigger events a
 * physics step derives from it. One table of shape pairs with expected answers drives two tests:
 * the first places both colliders and calls ShapesOverlap directly, the second spawns them as
 * entities and runs a whole simulation step, so a row that fails in just the second points at the
 * step rather than the geometry. The other tests probe a shape with a sphere of radius zero to
 * find where scale and rotation put its surface, and check which colliders get bounds that are not
 * finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PlacedShape.h"

namespace {

using namespace Velmora;
using namespace Velmora::Physics;

// The builders fill in just the fields their shape uses; the rest keep the defaults of
// PhysicsCollider.
PhysicsCollider Sphere(float radius, float3 center = float3(0.0f)) {
    PhysicsCollider c;
    c.Shape = ColliderShape::Sphere;
    c.Radius = radius;
    c.Center = center;
    return c;
}
PhysicsCollider Box(float3 halfExtents, float3 center = float3(0.0f)) {
    PhysicsCollider c;
    c.Shape = ColliderShape::Box;
    c.HalfExtents = halfExtents;
    c.Center = center;
    return c;
}
// The height is the full length along the local Y axis, round caps included. Radius 0.5 and height
// 3 leave a core segment from y = -1 to y = 1, and the caps reach y = 1.5, which is why two such
// capsules 3 apart on Y just touch end to end.
PhysicsCollider Capsule(float radius, float height) {
    PhysicsCollider c;
    c.Shape = ColliderShape::Capsule;
    c.Radius = radius;
    c.Height = height;
    return c;
}

Ecs::LocalTransform At(float3 position, quaternion rotation = Math::Identity(), float scale = 1.0f) {
    Ecs::LocalTransform t;
    t.Position = position;
    t.Rotation = rotation;
    t.Scale = scale;
    return t;
}
// The axis may have any length but zero: angleAxis needs a unit axis, and the table passes ones
// such as {1, 0, 1}.
quaternion Turn(float degrees, float3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

struct Body {
    PhysicsCollider Collider;
    Ecs::LocalTransform Pose;
};
struct Case {
    const char* What;
    Body A;
    Body B;
    bool Overlap;
};

// Every pair of shapes, touching (contact counts), just apart, one inside the other and turned;
// several "apart" cases sit where the bounding boxes overlap, so only the exact test can say no.
const std::vector<Case>& Cases() {
    // Turned by 45 degrees about Y, a box of half extent 1 points an edge along X that reaches
    // 1.414 instead of 1. A sphere of radius 0.5 at x = 1.8 starts at 1.3, so it meets the turned
    // box and misses the unturned one; a turned box at 2.3 starts at 0.886 and meets its
    // neighbour's face at 1, while one at 2.5 starts at 1.086 and does not.
    const quaternion yaw45 = Turn(45, {0, 1, 0});
    // Built on the first call and kept, so the returned reference stays valid for both tests.
    // Touching rows use distances equal to the summed sizes, and their partners add 0.01. In the
    // diagonal sphere row the centres are 1.5 apart on two axes, so the bounding boxes overlap,
    // yet the true distance is 2.12 against a radius sum of 2. A capsule of radius 1 and height
    // 0.5 is shorter than its own two caps and has to act as a sphere of radius 1.
    static const std::vector<Case> cases = {
        {"sphere-sphere touching", {Sphere(1), At({0, 0, 0})}, {Sphere(1), At({2, 0, 0})}, true},
        {"sphere-sphere apart", {Sphere(1), At({0, 0, 0})}, {Sphere(1), At({2.01f, 0, 0})}, false},
        {"sphere-sphere contained", {Sphere(3), At({0, 0, 0})}, {Sphere(0.5f), At({1, 0, 0})}, true},
        {"sphere-sphere diagonal apart", {Sphere(1), At({0, 0, 0})}, {Sphere(1), At({1.5f, 1.5f, 0})}, false},

        {"sphere-box touching a face", {Sphere(0.5f), At({1.5f, 0, 0})}, {Box(float3(1)), At({0, 0, 0})}, true},
        {"sphere-box apart", {Sphere(0.5f), At({1.51f, 0, 0})}, {Box(float3(1)), At({0, 0, 0})}, false},
        {"sphere-box off the corner", {Sphere(0.5f), At({1.4f, 1.4f, 0})}, {Box(float3(1)), At({0, 0, 0})}, false},
        {"sphere-box contained", {Sphere(0.2f), At({0.3f, 0, 0})}, {Box(float3(1)), At({0, 0, 0})}, true},
        {"sphere-box turned corner reaches", {Sphere(0.5f), At({1.8f, 0, 0})}, {Box(float3(1)), At({0, 0, 0}, yaw45)}, true},
        {"sphere-box unturned misses", {Sphere(0.5f), At({1.8f, 0, 0})}, {Box(float3(1)), At({0, 0, 0})}, false},

        {"box-box faces touching", {Box(float3(1)), At({0, 0, 0})}, {Box(float3(1)), At({2, 0, 0})}, true},
        {"box-box apart", {Box(float3(1)), At({0, 0, 0})}, {Box(float3(1)), At({2.01f, 0, 0})}, false},
        {"box-box contained", {Box(float3(3)), At({0, 0, 0})}, {Box(float3(0.5f)), At({1, 1, 1})}, true},
        {"box-box turned corner reaches", {Box(float3(1)), At({0, 0, 0})}, {Box(float3(1)), At({2.3f, 0, 0}, yaw45)}, true},
        {"box-box turned still apart", {Box(float3(1)), At({0, 0, 0})}, {Box(float3(1)), At({2.5f, 0, 0}, yaw45)}, false},
        // Crossed edges, 0.07 apart: only the axis across both edges separates these two.
        {"box-box crossed edges apart",
         {Box(float3(1)), At({0, 0, 0}, Turn(45, {0, 0, 1}))},
         {Box(float3(1)), At({0, 2.9f, 0}, Turn(45, {1, 0, 0}))},
         false},
        {"box-box crossed edges meet",
         {Box(float3(1)), At({0, 0, 0}, Turn(45, {0, 0, 1}))},
         {Box(float3(1)), At({0, 2.8f, 0}, Turn(45, {1, 0, 0}))},
         true},

        {"sphere-capsule touching the side", {Sphere(0.5f), At({1, 1, 0})}, {Capsule(0.5f, 3), At({0, 0, 0})}, true},
        {"sphere-capsule past the cap", {Sphere(0.5f), At({0, 2.01f, 0})}, {Capsule(0.5f, 3), At({0, 0, 0})}, false},
        {"sphere-capsule turned onto it", {Sphere(0.5f), At({1.5f, 0, 0})}, {Capsule(0.5f, 3), At({0, 0, 0}, Turn(90, {0, 0, 1}))}, true},
        {"sphere-capsule unturned misses", {Sphere(0.5f), At({1.5f, 0, 0})}, {Capsule(0.5f, 3), At({0, 0, 0})}, false},
        {"sphere-capsule contained", {Sphere(0.1f), At({0, 0.9f, 0})}, {Capsule(0.5f, 3), At({0, 0, 0})}, true},
        {"short capsule is a sphere", {Sphere(1), At({0, 2, 0})}, {Capsule(1, 0.5f), At({0, 0, 0})}, true},
        {"short capsule is a sphere, apart", {Sphere(1), At({0, 2.01f, 0})}, {Capsule(1, 0.5f), At({0, 0, 0})}, false},

        {"capsule-capsule side by side", {Capsule(0.5f, 3), At({0, 0, 0})}, {Capsule(0.5f, 3), At({1, 0, 0})}, true},
        {"capsule-capsule side by side apart", {Capsule(0.5f, 3), At({0, 0, 0})}, {Capsule(0.5f, 3), At({1.01f, 0, 0})}, false},
        {"capsule-capsule crossed touching", {Capsule(0.5f, 3), At({0, 0, 0})}, {Capsule(0.5f, 3), At({0, 0, 1}, Turn(90, {0, 0, 1}))}, true},
        {"capsule-capsule crossed apart", {Capsule(0.5f, 3), At({0, 0, 0})}, {Capsule(0.5f, 3), At({0, 0, 1.01f}, Turn(90, {0, 0, 1}))}, false},
        {"capsule-capsule end to end", {Capsule(0.5f, 3), At({0, 0, 0})}, {Capsule(0.5f, 3), At({0, 3, 0})}, true},
        {"capsule-capsule contained", {Capsule(2, 8), At({0, 0, 0})}, {Capsule(0.5f, 3), At({0.5f, 1, 0}, Turn(30, {1, 0, 0}))}, true},

        {"capsule-box touching a face", {Capsule(0.5f, 3), At({1.5f, 0, 0})}, {Box(float3(1)), At({0, 0, 0})}, true},
        {"capsule-box off the corner", {Capsule(0.5f, 3), At({1.4f, 2.5f, 0})}, {Box(float3(1)), At({0, 0, 0})}, false},
        {"capsule-box passing through", {Capsule(0.2f, 10), At({0, 0, 0}, Turn(60, {1, 0, 1}))}, {Box(float3(1)), At({0, 0, 0})}, true},
        {"capsule-box turned corner reaches", {Capsule(0.5f, 3), At({1.8f, 0, 0})}, {Box(float3(1)), At({0, 0, 0}, yaw45)}, true},
        // Lying across the box's corner edge, 0.55 and 0.42 from it.
        {"capsule-box across the edge apart", {Capsule(0.5f, 4), At({1.39f, 1.39f, 0}, Turn(45, {0, 0, 1}))}, {Box(float3(1)), At({0, 0, 0})}, false},
        {"capsule-box across the edge", {Capsule(0.5f, 4), At({1.3f, 1.3f, 0}, Turn(45, {0, 0, 1}))}, {Box(float3(1)), At({0, 0, 0})}, true},
    };
    return cases;
}

TEST(ShapeOverlap, EveryPairOfShapesTouchingApartContainedAndTurned) {
    for (const Case& c : Cases()) {
        const PlacedShape a = PlacedShape::Place(c.A.Collider, c.A.Pose);
        const PlacedShape b = PlacedShape::Place(c.B.Collider, c.B.Pose);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure; the row's name
        // tells which one broke.
        EXPECT_EQ(ShapesOverlap(a, b), c.Overlap) << c.What;
        // The answer must not depend on argument order, so a shape pair handled in one order only
        // would show up here.
        EXPECT_EQ(ShapesOverlap(b, a), c.Overlap) << c.What << " (swapped)";
    }
}

// The same table through a physics step, with either body as the trigger: the broadphase must
// neither lose a pair the exact test accepts nor let through one it refuses.
TEST(ShapeOverlap, AStepReportsExactlyTheOverlappingPairs) {
    for (const Case& c : Cases()) {
        for (const bool firstIsTrigger : {true, false}) {
            // A new manager and simulation for each run keep the world at two bodies, so no event
            // can come from an earlier row.
            Ecs::EntityManager manager;
            auto spawn = [&](const Body& body, bool trigger) {
                const Ecs::Entity e = manager.CreateEntity<PhysicsCollider, Ecs::LocalTransform>();
                // The table row is shared and const, so the trigger flag goes on a copy.
                PhysicsCollider collider = body.Collider;
                collider.IsTrigger = trigger;
                manager.SetComponentData(e, collider);
                manager.SetComponentData(e, body.Pose);
                return e;
            };
            const Ecs::Entity a = spawn(c.A, firstIsTrigger);
            const Ecs::Entity b = spawn(c.B, !firstIsTrigger);
            PhysicsSimulation simulation;
            simulation.Step(manager);
            std::vector<TriggerEvent> expected;
            // The pair is written as {a, b} in both runs, whichever of the two is the trigger. A
            // row that does not overlap expects an empty list.
            if (c.Overlap) expected.push_back({a, b});
            // Comparing whole lists also catches a pair reported twice.
            EXPECT_EQ(std::vector<TriggerEvent>(simulation.TriggerEvents().begin(), simulation.TriggerEvents().end()),
                      expected)
                << c.What << (firstIsTrigger ? " (first is the trigger)" : " (second is the trigger)");
        }
    }
}

TEST(ShapeOverlap, ScaleGrowsSizesAndTheCentreOffset) {
    struct ScaleCase {
        const char* What;
        PhysicsCollider Collider;
        float Scale;
        float3 Probe;  // a point-sized sphere
        bool Overlap;
    };
    // Each probe sits where the scale decides the answer. With scale 2 the offset of 1 becomes 2
    // and the radius 0.5 becomes 1, so the sphere reaches x = 3 and holds the probe at 2.9; at
    // scale 1 it ends at 1.5. The capsule's reach goes from 1.5 to 3 in the same way. Scale -2
    // must give the radius 1 that scale 2 gives.
    const ScaleCase cases[] = {
        {"sphere radius doubled", Sphere(0.5f), 2, {0.99f, 0, 0}, true},
        {"sphere radius unscaled", Sphere(0.5f), 1, {0.99f, 0, 0}, false},
        {"sphere radius halved", Sphere(0.5f), 0.5f, {0.3f, 0, 0}, false},
        {"centre offset doubled", Sphere(0.5f, {1, 0, 0}), 2, {2.9f, 0, 0}, true},
        {"centre offset unscaled", Sphere(0.5f, {1, 0, 0}), 1, {2.9f, 0, 0}, false},
        {"box extents tripled", Box(float3(1)), 3, {0, 2.9f, 0}, true},
        {"capsule height and radius doubled", Capsule(0.5f, 3), 2, {0, 2.9f, 0}, true},
        {"capsule unscaled", Capsule(0.5f, 3), 1, {0, 2.9f, 0}, false},
        {"negative scale keeps the size", Sphere(0.5f), -2, {0.99f, 0, 0}, true},
    };
    for (const ScaleCase& c : cases) {
        // The body stays at the origin without rotation, so scale is the one thing that varies.
        // The probe keeps scale 1 and adds no size of its own.
        const PlacedShape shape = PlacedShape::Place(c.Collider, At({0, 0, 0}, Math::Identity(), c.Scale));
        const PlacedShape probe = PlacedShape::Place(Sphere(0), At(c.Probe));
        EXPECT_EQ(ShapesOverlap(shape, probe), c.Overlap) << c.What;
    }
}

TEST(ShapeOverlap, TheCentreOffsetTurnsWithTheBody) {
    // A quarter turn about Y takes the offset along +X to -Z.
    const PlacedShape shape = PlacedShape::Place(Sphere(0.5f, {2, 0, 0}), At({0, 0, 0}, Turn(90, {0, 1, 0})));
    // The rotation leaves small rounding errors in the centre, which the radius of 0.5 absorbs.
    EXPECT_TRUE(ShapesOverlap(shape, PlacedShape::Place(Sphere(0), At({0, 0, -2}))));
    // This is where the sphere would be if the offset ignored the rotation.
    EXPECT_FALSE(ShapesOverlap(shape, PlacedShape::Place(Sphere(0), At({2, 0, 0}))));
}

// Place does not throw for a bad size or shape kind; the result shows it through bounds that are
// not finite, which callers can test.
TEST(ShapeOverlap, UnplaceableCollidersHaveNoFiniteBounds) {
    PhysicsCollider unknown = Sphere(1);
    unknown.Shape = ColliderShape(7);
    // One negative half extent is enough, even with the other two valid.
    PhysicsCollider negativeBox = Box({1, -1, 1});
    const PhysicsCollider colliders[] = {unknown, Sphere(-1), Capsule(-0.5f, 3), negativeBox,
                                         Sphere(std::numeric_limits<float>::quiet_NaN())};
    for (const PhysicsCollider& collider : colliders)
        EXPECT_FALSE(PlacedShape::Place(collider, At({0, 0, 0})).Bounds().IsFinite()) << int(collider.Shape);
    // Unlike a negative radius, a negative height is accepted: -3 is below twice the radius, just
    // like the short capsules in the table.
    EXPECT_TRUE(PlacedShape::Place(Capsule(0.5f, -3), At({0, 0, 0})).Bounds().IsFinite())
        << "a negative height is a short capsule, which reads as a sphere";
}

}  // namespace
