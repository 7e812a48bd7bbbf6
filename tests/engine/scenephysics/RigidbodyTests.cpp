/*
 * Steps rigid bodies at a fixed rate and compares their motion with values worked out by hand. A
 * test sets up an object with a Rigidbody and, in most cases, a collider, activates it, and then
 * alternates between changing the body or its transform and running steps. Forces wait for the
 * next step, whereas velocities set directly can be read back at once. Transforms are the other
 * channel: the world writes results into them and picks up what scripts write there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/CapsuleCollider.h"
#include "engine/scenephysics/Rigidbody.h"
#include "engine/scenephysics/SphereCollider.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;

void ExpectNear(const float3& actual, const float3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(Rigidbody, FallsUnderGravityOntoTheGroundPlaneAndComesToRest) {
    struct Case {
        const char* shape;
        std::function<void(SceneObject&)> addCollider;
        // Distance from the shape's centre to its lowest point: the sphere's radius, half of the
        // box's 0.6, or the radius of the capsule on its side.
        float restingHeight;
    };
    const std::vector<Case> cases = {
        {"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>().Radius = 0.5f; }, 0.5f},
        {"box", [](SceneObject& o) { o.AddComponent<BoxCollider>().Size = float3(1.0f, 0.6f, 1.0f); }, 0.3f},
        {"capsule lying along x",
         [](SceneObject& o) {
             auto& capsule = o.AddComponent<CapsuleCollider>();
             capsule.Direction = CapsuleDirection::X;
             capsule.Radius = 0.25f;
         },
         0.25f},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        s.world.SetGroundPlane(0.0f);
        SceneObject& object = s.Object("Body", float3(0.0f, 3.0f, 0.0f));
        Rigidbody& body = object.AddComponent<Rigidbody>();
        c.addCollider(object);
        s.Activate(object);

        // Free fall, stepped as the solver integrates: v += g dt, then y += v dt.
        s.Steps(10);
        // After step n the speed is n * g * dt, so ten steps cover (1 + 2 + ... + 10) = 55 times g
        // * dt * dt, about 0.15. The closed formula for continuous fall would give 50 and miss the
        // tolerance.
        const float fallen = 9.81f * Step * Step * 55.0f;
        EXPECT_NEAR(object.GetTransform().Position().y, 3.0f - fallen, 1e-4f) << c.shape;
        EXPECT_NEAR(body.LinearVelocity().y, -9.81f * Step * 10.0f, 1e-4f) << c.shape;

        // Together with the first ten steps this is three seconds, ample for a fall of under three
        // units and for settling.
        s.Steps(170);
        EXPECT_NEAR(object.GetTransform().Position().y, c.restingHeight, 0.02f) << c.shape;
        EXPECT_LT(glm::length(body.LinearVelocity()), 0.05f) << c.shape;
        EXPECT_NEAR(object.GetTransform().Position().x, 0.0f, 0.01f) << c.shape << " stays where it fell";
    }
}

TEST(Rigidbody, ForceModesChangeTheVelocityAtTheNextStepOnly) {
    const float mass = 2.0f;
    const float3 push(4.0f, 0.0f, -2.0f);
    struct Case {
        ForceMode mode;
        float3 change;
    };
    // Force and Impulse are divided by the mass, and Force and Acceleration are scaled by the
    // step. For x = 4 and mass 2 the changes are 4 / 2 / 60 = 0.033, 4 / 60 = 0.067, 4 / 2 = 2 and
    // 4.
    const std::vector<Case> cases = {
        {ForceMode::Force, push / mass * Step},
        {ForceMode::Acceleration, push * Step},
        {ForceMode::Impulse, push / mass},
        {ForceMode::VelocityChange, push},
    };
    for (const Case& c : cases) {
        const std::string what = "mode " + std::to_string(int(c.mode));
        PhysicsScene s;
        SceneObject& object = s.Object("Body");
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.Mass = mass;
        body.UseGravity = false;
        body.AngularDrag = 0.0f;
        object.AddComponent<SphereCollider>();
        s.Activate(object);
        // Starting with some speed shows that the push is added to the velocity and does not
        // replace it.
        body.SetLinearVelocity(float3(1.0f, 0.0f, 0.0f));

        body.AddForce(push, c.mode);
        EXPECT_EQ(body.LinearVelocity(), float3(1.0f, 0.0f, 0.0f)) << what << ": nothing happens before the step";
        s.Steps(1);
        ExpectNear(body.LinearVelocity(), float3(1.0f, 0.0f, 0.0f) + c.change, 1e-5f, what);
        // A second step without a new AddForce must change nothing: the first step uses up what
        // was added.
        s.Steps(1);
        ExpectNear(body.LinearVelocity(), float3(1.0f, 0.0f, 0.0f) + c.change, 1e-5f, what + ", a step later");
    }
}

TEST(Rigidbody, TorqueModesChangeTheAngularVelocityByTheInertia) {
    // A unit cube of mass 2: I = m / 6 about each axis.
    const float mass = 2.0f;
    const float inertia = mass / 6.0f;
    const float3 twist(0.0f, 0.0f, 1.5f);
    struct Case {
        ForceMode mode;
        float3 change;
    };
    // The same four rules with inertia in place of mass. For mass 2 the inertia is 1/3, so a twist
    // of 1.5 changes the spin by 0.075, 0.025, 4.5 and 1.5.
    const std::vector<Case> cases = {
        {ForceMode::Force, twist / inertia * Step},
        {ForceMode::Acceleration, twist * Step},
        {ForceMode::Impulse, twist / inertia},
        {ForceMode::VelocityChange, twist},
    };
    for (const Case& c : cases) {
        const std::string what = "mode " + std::to_string(int(c.mode));
        PhysicsScene s;
        SceneObject& object = s.Object("Body");
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.Mass = mass;
        body.UseGravity = false;
        // Any angular drag would take away part of the change before it is read.
        body.AngularDrag = 0.0f;
        // The default box is the unit cube that the inertia above assumes; another size would
        // change the expected values for Force and Impulse.
        object.AddComponent<BoxCollider>();
        s.Activate(object);

        body.AddTorque(twist, c.mode);
        s.Steps(1);
        ExpectNear(body.AngularVelocity(), c.change, 1e-4f, what);
        // The body turns about world z, counter-clockwise seen from +z.
        const float3 right = object.GetTransform().Right();
        EXPECT_GT(right.y, 0.0f) << what;
    }
}

TEST(Rigidbody, FrozenAxesHoldWhileTheOthersMove) {
    struct Case {
        RigidbodyConstraints constraints;
        glm::bvec3 positionHeld;
        // The expected spin about the world axes: 1 where rotation is free, 0 where it is frozen.
        float3 angularVelocity;
    };
    using C = RigidbodyConstraints;
    const std::vector<Case> cases = {
        {C::FreezePositionX, {true, false, false}, float3(1.0f)},
        {C::FreezePositionY, {false, true, false}, float3(1.0f)},
        {C::FreezePositionX | C::FreezePositionZ | C::FreezeRotationY, {true, false, true}, float3(1.0f, 0.0f, 1.0f)},
        {C::FreezeRotationX | C::FreezeRotationZ, {false, false, false}, float3(0.0f, 1.0f, 0.0f)},
        {C::FreezeAll, {true, true, true}, float3(0.0f)},
    };
    for (const Case& c : cases) {
        const std::string what = "constraints " + std::to_string(int(c.constraints));
        PhysicsScene s;
        SceneObject& object = s.Object("Body", float3(1.0f, 2.0f, 3.0f));
        // The body starts tilted, so locks applied along its own axes instead of the world's would
        // leave a different spin. A cube has the same inertia about every axis, so the tilt does
        // not make a free spin wander.
        object.GetTransform().LocalRotation = glm::angleAxis(0.3f, glm::normalize(float3(1.0f, 2.0f, 0.5f)));
        const quaternion rotation = object.GetTransform().LocalRotation;
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.Constraints = c.constraints;
        body.AngularDrag = 0.0f;
        object.AddComponent<BoxCollider>();
        s.Activate(object);
        body.SetLinearVelocity(float3(1.0f, 2.0f, 3.0f));

        body.AddTorque(float3(1.0f), ForceMode::VelocityChange);
        // Ten steps are a sixth of a second, so free axes move about 0.17, 0.33 and 0.5. On y
        // gravity takes back 0.15, which leaves 0.18, still over the 0.1 asked for below.
        s.Steps(10);
        const float3 position = object.GetTransform().Position();
        for (int axis = 0; axis < 3; ++axis) {
            // Held axes are compared exactly, because even a tiny drift per step would add up in a
            // long run.
            if (c.positionHeld[axis]) EXPECT_EQ(position[axis], float3(1.0f, 2.0f, 3.0f)[axis]) << what << " axis " << axis;
            else EXPECT_GT(std::abs(position[axis] - float3(1.0f, 2.0f, 3.0f)[axis]), 0.1f) << what << " axis " << axis;
        }
        ExpectNear(body.AngularVelocity(), c.angularVelocity, 1e-4f, what);
        // The absolute dot product of two unit quaternions is 1 for equal rotations, whatever
        // their sign. The slowest free spin turns by 0.17 radians here, which gives cos(0.083) =
        // 0.9965, below the limit.
        if (c.constraints == C::FreezeAll) EXPECT_EQ(object.GetTransform().LocalRotation, rotation) << what;
        else EXPECT_LT(std::abs(glm::dot(object.GetTransform().LocalRotation, rotation)), 0.9999f) << what;
    }
}

TEST(Rigidbody, FreezingEverythingStopsAMovingBodyAndReleasingLeavesItAtRest) {
    PhysicsScene s;
    SceneObject& object = s.Object("Body");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.UseGravity = false;
    object.AddComponent<SphereCollider>();
    s.Activate(object);
    body.SetLinearVelocity(float3(3.0f, 0.0f, 0.0f));
    body.SetAngularVelocity(float3(0.0f, 2.0f, 0.0f));
    s.Steps(1);
    const float3 stopped = object.GetTransform().Position();

    // Constraints can change while the body moves, and the next step has to apply them and clear
    // both velocities.
    body.Constraints = RigidbodyConstraints::FreezeAll;
    s.Steps(3);
    EXPECT_EQ(object.GetTransform().Position(), stopped);
    EXPECT_EQ(body.LinearVelocity(), float3(0.0f));
    EXPECT_EQ(body.AngularVelocity(), float3(0.0f));

    body.Constraints = RigidbodyConstraints::None;
    // The old velocity must not come back on release. The push that follows shows that the body is
    // free again and not merely stuck.
    s.Steps(3);
    EXPECT_EQ(object.GetTransform().Position(), stopped);
    body.AddForce(float3(0.0f, 0.0f, 1.0f), ForceMode::VelocityChange);
    s.Steps(1);
    ExpectNear(body.LinearVelocity(), float3(0.0f, 0.0f, 1.0f), 1e-6f, "after release");
}

TEST(Rigidbody, AScriptWritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    PhysicsScene s;
    SceneObject& object = s.Object("Body");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.UseGravity = false;
    object.AddComponent<SphereCollider>();
    s.Activate(object);
    body.SetLinearVelocity(float3(1.0f, 0.0f, 0.0f));
    s.Steps(1);

    object.GetTransform().LocalPosition = float3(20.0f, 0.0f, 0.0f);
    // The step must take the written position as its start and then add the kept velocity: 20 +
    // 1/60. Ignoring the write would put the body back near x = 0.
    s.Steps(1);
    EXPECT_NEAR(object.GetTransform().Position().x, 20.0f + Step, 1e-5f);
    ExpectNear(body.LinearVelocity(), float3(1.0f, 0.0f, 0.0f), 1e-6f, "velocity");

    object.GetTransform().LocalRotation = glm::angleAxis(1.0f, float3(0.0f, 1.0f, 0.0f));
    s.Steps(1);
    // With no spin of its own the body should keep the written rotation, and the absolute value
    // accepts either sign of the quaternion.
    EXPECT_GT(std::abs(glm::dot(object.GetTransform().LocalRotation, glm::angleAxis(1.0f, float3(0.0f, 1.0f, 0.0f)))), 0.9999f);
}

TEST(Rigidbody, AKinematicBodyFollowsItsTransformAndCarriesADynamicOne) {
    PhysicsScene s;
    SceneObject& platform = s.Object("Platform");
    Rigidbody& lift = platform.AddComponent<Rigidbody>();
    lift.IsKinematic = true;
    platform.AddComponent<BoxCollider>().Size = float3(4.0f, 1.0f, 4.0f);
    s.Activate(platform);
    SceneObject& ball = s.Object("Ball", float3(0.0f, 1.0f, 0.0f));
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>();
    s.Activate(ball);

    // A push on a kinematic body must be dropped, not stored. If it were kept, it would throw the
    // platform upwards once the body turns dynamic further down.
    lift.AddForce(float3(0.0f, 100.0f, 0.0f), ForceMode::VelocityChange);
    s.Steps(60);
    EXPECT_EQ(platform.GetTransform().Position(), float3(0.0f)) << "gravity and forces leave it alone";
    // The platform's top is at 0.5 and the ball's radius is 0.5, so the ball's centre rests at 1.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.02f) << "the ball rests on it";

    for (int i = 0; i < 60; ++i) {
        platform.GetTransform().LocalPosition.y += 0.02f;
        s.Steps(1);
    }
    // The velocity is derived from how far the transform moved: 0.02 per step of 1/60 s is 1.2
    // units per second. After 60 steps the platform has risen by 1.2, and the ball with it.
    EXPECT_NEAR(lift.LinearVelocity().y, 0.02f / Step, 1e-3f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f + 1.2f, 0.05f) << "carried up";

    // Made dynamic, it falls; made kinematic again, it stops where it is.
    lift.IsKinematic = false;
    // Without this the body would keep its upward speed of 1.2 and gain 0.2 in ten steps, more
    // than the 0.15 that gravity takes away, so it would not drop.
    lift.SetLinearVelocity(float3(0.0f));
    s.Steps(10);
    const float dropped = platform.GetTransform().Position().y;
    EXPECT_LT(dropped, 1.2f - 0.1f);
    lift.IsKinematic = true;
    s.Steps(10);
    EXPECT_EQ(platform.GetTransform().Position().y, dropped);
}

TEST(Rigidbody, ChildCollidersShapeTheBodyButTriggersDoNot) {
    PhysicsScene s;
    s.world.SetGroundPlane(0.0f);
    // A bare body whose only solid collider hangs one unit below it on a child.
    SceneObject& body = s.Object("Body", float3(0.0f, 3.0f, 0.0f));
    body.AddComponent<Rigidbody>();
    SceneObject& foot = s.Object("Foot", float3(0.0f, -1.0f, 0.0f), &body);
    foot.AddComponent<BoxCollider>();
    SceneObject& sensor = s.Object("Sensor", float3(0.0f, -3.0f, 0.0f), &body);
    sensor.AddComponent<BoxCollider>().IsTrigger = true;
    s.Activate(body);

    s.Steps(180);
    // The foot's centre is one unit below the body and its lower face another half, so the body
    // stops at 1.5. A solid sensor three units below would have held it at 3.5.
    EXPECT_NEAR(body.GetTransform().Position().y, 1.5f, 0.02f);
    EXPECT_NEAR(foot.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, ABodyWithoutCollidersFallsThroughEverythingAndTakesForces) {
    PhysicsScene s;
    s.world.SetGroundPlane(0.0f);
    SceneObject& limb = s.Object("Limb", float3(0.0f, 1.0f, 0.0f));
    Rigidbody& body = limb.AddComponent<Rigidbody>();
    s.Activate(limb);

    body.AddForce(float3(250.0f, 250.0f, 250.0f), ForceMode::Force);
    s.Steps(1);
    // With the default mass of 1 the force adds 250 / 60 = 4.17 on each axis, and gravity takes
    // 0.16 off y in the same step.
    ExpectNear(body.LinearVelocity(), float3(250.0f * Step, (250.0f - 9.81f) * Step, 250.0f * Step), 1e-4f, "pushed");
    s.Steps(120);
    // The upward push is spent long before two seconds are over. With no shape to meet the ground
    // plane at 0, the body ends far below it.
    EXPECT_LT(limb.GetTransform().Position().y, -5.0f);
}

TEST(Rigidbody, DragDecaysTheVelocityExponentially) {
    PhysicsScene s;
    SceneObject& object = s.Object("Body");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.UseGravity = false;
    body.Drag = 1.0f;
    body.AngularDrag = 2.0f;
    object.AddComponent<SphereCollider>();
    s.Activate(object);
    body.SetLinearVelocity(float3(2.0f, 0.0f, 0.0f));
    body.SetAngularVelocity(float3(0.0f, 3.0f, 0.0f));

    s.Steps(60);
    // Sixty steps make one second, so the factors are exp(-1) and exp(-2). The tolerance is tight
    // enough to tell this from scaling by (1 - drag * dt) each step, which would give 0.730
    // instead of 0.736 here.
    EXPECT_NEAR(body.LinearVelocity().x, 2.0f * std::exp(-1.0f), 1e-3f);
    EXPECT_NEAR(body.AngularVelocity().y, 3.0f * std::exp(-2.0f), 1e-3f);
}

TEST(Rigidbody, ADisabledBodyLeavesItsCollidersStandingStill) {
    PhysicsScene s;
    SceneObject& object = s.Object("Body", float3(0.0f, 5.0f, 0.0f));
    Rigidbody& body = object.AddComponent<Rigidbody>();
    object.AddComponent<SphereCollider>();
    s.Activate(object);
    s.Steps(10);
    const float3 there = object.GetTransform().Position();
    EXPECT_LT(there.y, 5.0f);

    // Disabling the body takes it out of the world, but its sphere stays enabled and counted, now
    // as an obstacle that does not move.
    body.SetEnabled(false);
    s.Steps(10);
    EXPECT_EQ(object.GetTransform().Position(), there);
    EXPECT_EQ(s.world.BodyCount(), 0);
    EXPECT_EQ(s.world.ColliderCount(), 1);

    // Enabling it again must put the body back under gravity from where it stopped.
    body.SetEnabled(true);
    s.Steps(10);
    EXPECT_LT(object.GetTransform().Position().y, there.y);
}

}  // namespace
