/*
 * Checks which rotation a limb aims for, how fast it turns there, and how trigger contacts and
 * attack-speed events reach it. The first two tests call TargetRotation and TurnTowards directly,
 * without stepping physics. The other two go through the engine: contacts come from rig.Steps and
 * the animator advances in LateUpdate, or an upgrade is raised on the event bus. Objects get their
 * components before they are activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scenephysics/BoxCollider.h"
#include "engine/scenephysics/SphereCollider.h"
#include "game/core/EventBus.h"
#include "game/events/AttackSpeedIncreasePowerUpEvent.h"
#include "game/frontend/LimbController.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"

namespace {

using namespace Velmora;
using Controllers::LimbController;
using Scenes::SceneObject;
using Tests::ScenePhysicsSupport::PhysicsScene;

// An unturned limb looks along +Z, so yaw can be read back as atan2(x, z) of this vector.
float3 Forward(const quaternion& rotation) { return rotation * float3(0, 0, 1); }

// Directions are compared instead of quaternions, because q and -q are the same rotation. The
// tolerance absorbs float rounding in the trigonometry.
void ExpectNear(const float3& actual, const float3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(LimbTurning, FacesAPointAsFarAsTheYawAndPitchLimitsAllowWithoutRoll) {
    PhysicsScene rig;
    SceneObject& object = rig.Object("Limb", float3(1, 1, 1));
    LimbController& limb = object.AddComponent<LimbController>();
    rig.Activate(object);
    const float h = std::sqrt(0.5f);
    struct Case {
        const char* name;
        float3 point;  // relative to the limb
        float3 forward;
    };
    // With default limits both angles clamp at 45 degrees either way. For {3, 3, 0} the yaw of 90
    // becomes 45 and the pitch is already -45, so forward is (sin45 cos45, sin45, cos45 cos45) =
    // (0.5, h, 0.5). Straight above has no horizontal part, and a yaw of 0 is expected.
    const Case cases[] = {
        {"ahead", {0, 0, 5}, {0, 0, 1}},
        {"a little up", {0, 1, 2}, glm::normalize(float3(0, 1, 2))},
        {"steeply above stops at a pitch of -45", {0, 10, 1}, {0, h, h}},
        {"steeply below stops at a pitch of 45", {0, -10, 1}, {0, -h, h}},
        {"straight above", {0, 3, 0}, {0, h, h}},
        {"to the right stops at a yaw of 45", {5, 0, 0}, {h, 0, h}},
        {"behind on the left stops at a yaw of -45", {-5, 0, -5}, {-h, 0, h}},
        {"up and right stops at both", {3, 3, 0}, {0.5f, h, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limb stands away from the origin, so a target worked out from the bare world point
        // would fail here.
        const quaternion target = limb.TargetRotation(float3(1, 1, 1) + c.point);
        ExpectNear(Forward(target), c.forward);
        // Forward alone can't reveal roll; the limb's own X axis staying level does.
        EXPECT_NEAR((target * float3(1, 0, 0)).y, 0.0f, 1e-5f) << "no roll";
    }

    // Uneven limits show that each side is clamped by its own field: the point lies 90 degrees to
    // the right, and the yaw stops at 20.
    limb.minYaw = -10.0f;
    limb.maxYaw = 20.0f;
    const float yaw = glm::radians(20.0f);
    ExpectNear(Forward(limb.TargetRotation(float3(6, 1, 1))), float3(std::sin(yaw), 0, std::cos(yaw)));
    EXPECT_EQ(limb.TargetRotation(float3(1, 1, 1)), object.GetTransform().Rotation()) << "its own position gives no direction";
}

TEST(LimbTurning, TurnsAtMostItsSpeedAStepAndArrivesExactly) {
    PhysicsScene rig;
    SceneObject& object = rig.Object("Limb");
    LimbController& limb = object.AddComponent<LimbController>();
    limb.rotationSpeed = 90.0f;
    rig.Activate(object);
    const float3 right(5, 0, 0);  // clamped to a yaw of 45
    // 90 degrees per second over 0.1 s is 9 a step, so four steps reach 36 and leave 9 to go.
    for (int step = 1; step <= 4; ++step) {
        limb.TurnTowards(right, 0.1f);
        const float turned = glm::degrees(std::atan2(Forward(object.GetTransform().Rotation()).x, Forward(object.GetTransform().Rotation()).z));
        EXPECT_NEAR(turned, 9.0f * float(step), 1e-3f) << "step " << step;
    }
    // The fifth step covers the last 9 degrees; the sixth takes up any rounding remainder, so the
    // comparison can be exact.
    limb.TurnTowards(right, 0.1f);
    limb.TurnTowards(right, 0.1f);
    EXPECT_EQ(object.GetTransform().Rotation(), limb.TargetRotation(right)) << "a step within reach lands on the target";
    limb.TurnTowards(right, 0.1f);
    EXPECT_EQ(object.GetTransform().Rotation(), limb.TargetRotation(right)) << "and stays there";
}

// Idle until "Trigger", then one swing back to idle.
void GiveSwing(SceneObject& object) {
    Animation::AnimatorState idle{"Idle", {1.0f, true, {}}, {{"Swing", "Trigger"}}};
    Animation::AnimatorState swing{"Swing", {0.3f, false, {}}, {{"Idle", ""}}};
    object.AddComponent<Animation::Animator>().States = {idle, swing};
}

TEST(LimbTurning, SomethingInItsTriggerStartsItsAnimationAndIsTurnedTowards) {
    PhysicsScene rig;
    SceneObject& object = rig.Object("Limb");
    GiveSwing(object);
    auto& box = object.AddComponent<ScenePhysics::BoxCollider>();
    box.IsTrigger = true;
    // The box spans x from -1 to 1 and z from 0 to 6, so the enemy's sphere, reaching in to x =
    // 0.5, overlaps it from the start.
    box.Size = float3(2, 2, 6);
    box.Center = float3(0, 0, 3);
    LimbController& limb = object.AddComponent<LimbController>();
    limb.rotationSpeed = 60.0f;  // one degree a step
    SceneObject& enemy = rig.Object("Enemy", float3(1, 0, 2));
    enemy.AddComponent<ScenePhysics::SphereCollider>().Radius = 0.5f;
    rig.Activate(object);
    rig.Activate(enemy);
    const auto& animator = *object.GetComponent<Animation::Animator>();
    // Runs a frame without Update, enough to move the animator on; physics is stepped separately
    // through rig.Steps.
    const auto lateUpdate = [&] {
        rig.runtime.BeginFrame(1.0f / 30.0f);
        rig.runtime.LateUpdate();
        rig.runtime.EndOfFrame();
    };
    lateUpdate();
    ASSERT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(limb.BoxCollider(), &box);

    rig.Steps(1);  // the contact begins: animate, no turn yet
    EXPECT_EQ(object.GetTransform().Rotation(), Math::Identity());
    lateUpdate();
    EXPECT_EQ(animator.CurrentStateName(), "Swing");

    rig.Steps(3);  // it stays: a degree of turn a step towards its nearest point
    // The sphere's nearest point lies on the line from the limb to its centre, so the goal is
    // atan2(1, 2), about 26.6 degrees.
    const float3 nearest = float3(1, 0, 2) - 0.5f * glm::normalize(float3(1, 0, 2));
    const float goal = glm::degrees(std::atan2(nearest.x, nearest.z));
    const float3 forward = Forward(object.GetTransform().Rotation());
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 3.0f, 1e-3f);
    // Sixty steps are more than the remaining 24 or so need, so this also shows that the limb
    // doesn't swing past its goal.
    rig.Steps(60);
    const float3 settled = Forward(object.GetTransform().Rotation());
    EXPECT_NEAR(glm::degrees(std::atan2(settled.x, settled.z)), goal, 0.5f);
}

TEST(LimbTurning, AnAttackSpeedUpgradeSetsTheAnimatorsSpeedWhileTheLimbIsEnabled) {
    PhysicsScene rig;
    SceneObject& object = rig.Object("Limb", float3(0.0f));
    Animation::Animator& animator = object.AddComponent<Animation::Animator>();
    LimbController& limb = object.AddComponent<LimbController>();
    rig.Activate(object);
    const auto upgrade = [](float percent) {
        EventBuses::EventBus<EventBuses::AttackSpeedIncreasePowerUpEvent>::Raise(EventBuses::AttackSpeedIncreasePowerUpEvent{{}, percent});
    };
    upgrade(1.5f);
    EXPECT_EQ(animator.Speed, 1.5f);
    limb.SetEnabled(false);
    upgrade(3.0f);
    EXPECT_EQ(animator.Speed, 1.5f);
    limb.SetEnabled(true);
    // The percent is stored as it comes: 2.0 replaces 1.5, where multiplying would give 3.0.
    upgrade(2.0f);
    EXPECT_EQ(animator.Speed, 2.0f);
}

}  // namespace
