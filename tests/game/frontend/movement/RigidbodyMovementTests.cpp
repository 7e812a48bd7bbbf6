/*
 * Drives a rigidbody mover by hand and reads the resulting velocity, spin and position from the
 * body. Tick turns a direction into a plan, FixedTick turns the plan into force and torque, and a
 * physics step makes them visible, so the three have to run in that order. LateTick works apart
 * from them and clamps the position to the arena. Pausing freezes the body and clears the plan.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scenephysics/Rigidbody.h"
#include "engine/scenephysics/SphereCollider.h"
#include "game/frontend/movement/RigidbodyMovement.h"
#include "tests/game/frontend/movement/MovementTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;
using namespace Velmora::Tests::MovementSupport;
using Velmora::Movements::PlayerMovementSettings;
using Velmora::Movements::RigidbodyMovement;

constexpr float Fps30 = 1.0f / 30.0f;

// A player body at rest, floating (no gravity), stepped by hand.
struct Body {
    // The members below refer to one another: the object comes from the scene, the body from the
    // object, and the controller points at the object. Their declaration order is therefore their
    // required order.
    PhysicsScene s;
    SceneObject& object = s.Object("Player", float3(0.0f, 1.0f, 0.0f));
    Rigidbody& body = object.AddComponent<Rigidbody>();
    ObjectController controller{object};

    explicit Body(float frameTime = Fps30) {
        // Gravity and angular drag are off so that the velocity and spin after a step come from
        // the mover alone.
        body.UseGravity = false;
        body.AngularDrag = 0.0f;
        object.AddComponent<SphereCollider>().Radius = 0.5f;
        s.Activate(object);
        // Tick scales its plan by this time: speed 5 over 1/30 of a second plans 0.16667.
        s.runtime.Time().DeltaTime = frameTime;
    }
    // One frame's update then one physics step.
    void Frame(RigidbodyMovement& mover, const float3& direction) {
        mover.Tick(direction);
        mover.FixedTick();
        s.Steps(1);
    }
};

TEST(RigidbodyMovement, APushIsTheFramesPlanTimesOneHundredClampedThenMultiplied) {
    struct Case {
        const char* what;
        float frameTime;
        float3 direction;
        std::shared_ptr<PlayerMovementSettings> settings;
        // Only the x component of the plan is compared, hence 0 in the rows that push along z or
        // y.
        float planned;
        float3 velocity;
    };
    auto buffed = Settings(4.0f);
    buffed->SpeedBuff = 1.0f;  // TotalSpeed 5
    // The default row runs 5 / 30 = 0.16667, times 100 = 16.667, which is under the MaxForce of
    // 20. With MaxForce 10 and multiplier 2 the push is cut to 10 and then doubled to 20;
    // multiplying first would end at 10.
    const std::vector<Case> cases = {
        {"full push, 30 fps", Fps30, {1, 0, 0}, Settings(), 0.16667f, {16.667f, 0, 0}},
        {"speed and buff add up", Fps30, {1, 0, 0}, buffed, 0.16667f, {16.667f, 0, 0}},
        {"backwards along z", Fps30, {0, 0, -1}, Settings(), 0.0f, {0, 0, -16.667f}},
        {"clamped to MaxForce", Fps30, {1, 0, 0}, Settings(5.0f, 6.0f, 10.0f), 0.16667f, {10.0f, 0, 0}},
        {"multiplied after the clamp", Fps30, {-1, 0, 0}, Settings(5.0f, 6.0f, 10.0f, 2.0f), -0.16667f, {-20.0f, 0, 0}},
        {"60 fps plans half", 1.0f / 60.0f, {1, 0, 0}, Settings(), 0.08333f, {8.333f, 0, 0}},
        {"y of the direction is planned but never pushed", Fps30, {0, 1, 0}, Settings(), 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Body b(c.frameTime);
        RigidbodyMovement mover(b.controller, c.settings);
        b.Frame(mover, c.direction);
        EXPECT_NEAR(mover.PlannedMovement().x, c.planned, 1e-4f) << c.what;
        const float3 v = b.body.LinearVelocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-2f) << c.what;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-2f) << c.what;
        EXPECT_NEAR(v.z, c.velocity.z, 1e-2f) << c.what;
    }
}

TEST(RigidbodyMovement, ABodyAboveMaxVelocityLosesAQuarterBeforeThePush) {
    struct Case {
        float3 before;
        float3 after;
    };
    // The limit is 6 and the push adds 16.667 along x. From 10 the body drops to 7.5 and ends at
    // 24.167. Speed counts whatever its direction: 8 along z is cut to 6 although the push goes
    // along x, and -7 becomes -5.25.
    const std::vector<Case> cases = {
        {{10, 0, 0}, {7.5f + 16.667f, 0, 0}},
        {{0, 0, 8}, {16.667f, 0, 6.0f}},
        {{-7, 0, 0}, {-5.25f + 16.667f, 0, 0}},
        {{5, 0, 0}, {5.0f + 16.667f, 0, 0}},  // below: kept
        {{6, 0, 0}, {6.0f + 16.667f, 0, 0}},  // at the limit: kept
    };
    for (const Case& c : cases) {
        Body b;
        RigidbodyMovement mover(b.controller, Settings());
        b.body.SetLinearVelocity(c.before);
        b.Frame(mover, {1, 0, 0});
        const float3 v = b.body.LinearVelocity();
        const std::string what = "from " + std::to_string(c.before.x) + "," + std::to_string(c.before.z);
        EXPECT_NEAR(v.x, c.after.x, 1e-2f) << what;
        EXPECT_NEAR(v.z, c.after.z, 1e-2f) << what;
    }

    // Without input nothing brakes: the step does nothing at all.
    Body b;
    RigidbodyMovement mover(b.controller, Settings());
    b.body.SetLinearVelocity({10, 0, 0});
    // At 10 the body is well above the limit of 6, yet it keeps its speed because a zero plan ends
    // the step before the braking.
    b.Frame(mover, {0, 0, 0});
    EXPECT_NEAR(b.body.LinearVelocity().x, 10.0f, 1e-4f);
}

TEST(RigidbodyMovement, TheBodyRollsAboutZAgainstTheSidewaysDirection) {
    struct Case {
        float3 direction;
        float sign;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0}, -1.0f},
        {{0, 0, 1}, -1.0f},  // straight ahead still rolls, the same way as to the right
        {{0, 0, -1}, -1.0f},
        {{-0.5f, 0, 0.5f}, 1.0f},
    };
    for (const Case& c : cases) {
        Body b;
        RigidbodyMovement mover(b.controller, Settings(5.0f, 6.0f, 20.0f, 1.0f, 3.0f));
        b.Frame(mover, c.direction);
        const float3 w = b.body.AngularVelocity();
        // Checks only which way the body turns: the product is positive when the spin about z has
        // the expected sign, whatever its size.
        EXPECT_GT(w.z * c.sign, 0.0f) << c.direction.x << "," << c.direction.z;
        EXPECT_NEAR(w.x, 0.0f, 1e-5f);
        EXPECT_NEAR(w.y, 0.0f, 1e-5f);
    }
}

TEST(RigidbodyMovement, APausedMoverPlansNothingAndHoldsTheBody) {
    Body b;
    RigidbodyMovement mover(b.controller, Settings());
    mover.Pause();
    EXPECT_FALSE(mover.CanMove());
    EXPECT_EQ(b.body.Constraints, RigidbodyConstraints::FreezeAll);
    // A paused Tick must leave the plan at zero, or the push would come out on the first physics
    // step after Play.
    mover.Tick({1, 0, 0});
    EXPECT_EQ(mover.PlannedMovement(), float3(0.0f));

    // Even freed again, the zero plan adds no force.
    mover.Play();
    EXPECT_EQ(b.body.Constraints, RigidbodyConstraints::None);
    mover.FixedTick();
    b.s.Steps(1);
    EXPECT_EQ(b.body.LinearVelocity(), float3(0.0f));
    EXPECT_EQ(b.body.AngularVelocity(), float3(0.0f));

    // A fresh Tick after Play restores the full push of 16.667, so the pause leaves nothing
    // behind.
    b.Frame(mover, {1, 0, 0});
    EXPECT_GT(b.body.LinearVelocity().x, 16.0f);
}

TEST(RigidbodyMovement, PausingDropsThePlanOfTheUpdateBefore) {
    // Paused and played again in one frame: the next frame's physics steps come before its update.
    Body b;
    RigidbodyMovement mover(b.controller, Settings());
    mover.Tick({1, 0, 0});
    mover.Pause();
    EXPECT_EQ(mover.PlannedMovement(), float3(0.0f));
    // Play lifts the freeze but must not bring back the dropped plan, which would push the body to
    // 16.667 in the step below.
    mover.Play();
    mover.FixedTick();
    b.s.Steps(1);
    EXPECT_EQ(b.body.LinearVelocity(), float3(0.0f));
    EXPECT_EQ(b.body.AngularVelocity(), float3(0.0f));
}

TEST(RigidbodyMovement, LateTickKeepsTheBodyInsideTheArena) {
    struct Case {
        float3 at;
        float3 kept;
    };
    // The rows show x held within -20 and 20, y within -1 and 8.5, and z to at most 20. A position
    // already inside stays as it is. The lower y bound differs from the -2 expected of
    // CharacterMovement.
    const std::vector<Case> cases = {
        {{25, 0, 0}, {20, 0, 0}},   {{-21, 2, 0}, {-20, 2, 0}}, {{0, 10, 0}, {0, 8.5f, 0}},
        {{0, -3, 0}, {0, -1, 0}},   {{4, 1, 30}, {4, 1, 20}},   {{3, 4, -5}, {3, 4, -5}},
    };
    for (const Case& c : cases) {
        Body b;
        RigidbodyMovement mover(b.controller, Settings());
        b.object.GetTransform().SetPosition(c.at);
        mover.LateTick();
        EXPECT_EQ(b.object.GetTransform().Position(), c.kept) << c.at.x << "," << c.at.y << "," << c.at.z;
    }

    // Pushed across the edge by the physics: back at the edge after the frame, and it stays put
    // there at the next step rather than jumping back to where the solver had it.
    Body b;
    RigidbodyMovement mover(b.controller, Settings(5.0f, 100.0f));
    b.object.GetTransform().SetPosition({19.9f, 1.0f, 0.0f});
    b.body.SetLinearVelocity({12.0f, 0.0f, 0.0f});
    b.s.Steps(1);
    // Makes sure the step really carried the body over the edge; otherwise the clamp below would
    // have nothing to do.
    ASSERT_GT(b.object.GetTransform().Position().x, 20.0f);
    mover.LateTick();
    EXPECT_EQ(b.object.GetTransform().Position().x, 20.0f);
    // With the velocity gone, any movement in the next step could only come from the physics body
    // still holding its old position beyond the edge.
    b.body.SetLinearVelocity(float3(0.0f));
    b.s.Steps(1);
    EXPECT_NEAR(b.object.GetTransform().Position().x, 20.0f, 1e-4f);
}

TEST(RigidbodyMovement, RefusesAMissingBodyOrUnusableSettings) {
    // Returns the text of the invalid_argument thrown by the call, or "no error" if nothing is
    // thrown. An exception of another type passes through and fails the test.
    auto message = [](auto&& make) {
        try {
            make();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    PhysicsScene s;
    SceneObject& bare = s.Object("Bare");
    ObjectController bareController(bare);
    EXPECT_EQ(message([&] { RigidbodyMovement(bareController, Settings()); }), "RigidbodyMovement needs a Rigidbody on 'Bare'");

    Body b;
    EXPECT_EQ(message([&] { RigidbodyMovement(b.controller, nullptr); }), "RigidbodyMovement on 'Player' has no movement settings");
    EXPECT_NE(message([&] { RigidbodyMovement(b.controller, Settings(5.0f, 6.0f, -1.0f)); }).find("MaxForce is negative"),
              std::string::npos);
    // NaN compares false with everything, so a check for negative values alone would let it
    // through; it needs its own test and message.
    EXPECT_NE(message([&] { RigidbodyMovement(b.controller, Settings(NAN)); }).find("Speed is not a number"), std::string::npos);
}

}  // namespace
