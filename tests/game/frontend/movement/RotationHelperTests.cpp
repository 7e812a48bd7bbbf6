/*
 * Checks how a body carrying a RotationHelper turns until its lowest active limb points down, and
 * that it stays as it is when it has no such limb. Rig builds a physics scene with one body, hands
 * each new limb to the helper and steps fixed frames of 0.1 seconds; the tests then read the
 * body's rotation and the helper's closest limb. A limb's direction is recorded on the first frame
 * after it is handed over, so it must stand in its place before that frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/frontend/LimbController.h"
#include "game/frontend/movement/RotationHelper.h"
#include "tests/engine/scenephysics/PhysicsTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::ScenePhysicsSupport;
using Velmora::Controllers::LimbController;
using Velmora::Movements::RotationHelper;

// Gives the angle in radians. The absolute value makes q and -q, which are the same rotation,
// count as equal, and the clamp keeps a dot product rounded above 1 from turning acos into NaN.
// Near zero it is coarse: one float step below 1 already reads as about 0.0007, so a tolerance of
// 1e-4 asks for a dot that rounds to 1.
float AngleBetween(const quaternion& a, const quaternion& b) {
    return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))));
}

// A body at the origin with limbs as separate objects around it, updated at 10 frames a second.
struct Rig {
    // Must stay the first member, because the two references below are initialised from it in
    // declaration order.
    PhysicsScene s;
    SceneObject& bodyObject = s.Object("Body");
    RotationHelper& helper = bodyObject.AddComponent<RotationHelper>();

    // Passing false leaves the body inactive, so a test can hand over limbs before the helper's
    // object wakes.
    explicit Rig(bool activate = true) {
        if (activate) s.Activate(bodyObject);
    }
    LimbController& Limb(const char* name, float3 at) {
        SceneObject& object = s.Object(name, at);
        LimbController& limb = object.AddComponent<LimbController>();
        s.Activate(object);
        helper.SetMovingLimb(limb);
        return limb;
    }
    // Each frame sets its time before the update runs, so the helper turns by a share of 0.1.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            s.runtime.BeginFrame(0.1f);
            s.runtime.Update();
        }
    }
    quaternion Rotation() { return bodyObject.GetTransform().Rotation(); }
};

TEST(RotationHelper, RecordsTheLimbsOnceAndStandsTheBodyOnTheLowest) {
    Rig rig;
    LimbController& below = rig.Limb("Below", {0.0f, -1.0f, 0.0f});
    LimbController& side = rig.Limb("Side", {1.0f, 0.0f, 0.0f});
    rig.bodyObject.GetTransform().SetRotation(glm::angleAxis(glm::radians(40.0f), float3(0, 1, 0)));

    // The body is 40 degrees off when this frame starts, yet the directions below come out without
    // that turn.
    rig.Frames(1);
    EXPECT_EQ(below.LimbDirection(), float3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(side.LimbDirection(), float3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(AngleBetween(rig.Rotation(), Math::Identity()), 0.0f, 1e-4f) << "set upright before recording";
    EXPECT_EQ(rig.helper.ClosestMovingLimb(), &below);
    // The value is signed: the limb lies 1 below the body, so it is negative rather than a length.
    EXPECT_EQ(rig.helper.ClosestMovingDistance(), -1.0f);

    // Rolled over, it turns back a frame-time's share of the way each frame, and never records again.
    const quaternion rolled = glm::angleAxis(glm::radians(60.0f), float3(0, 0, 1));
    rig.bodyObject.GetTransform().SetRotation(rolled);
    rig.Frames(1);
    // With a frame time of 0.1 the body covers a tenth of the 60 degrees, which leaves 54. Sixty
    // more frames leave 54 * 0.9^60, about 0.1 degrees.
    EXPECT_NEAR(glm::degrees(AngleBetween(rig.Rotation(), Math::Identity())), 54.0f, 0.1f);
    rig.Frames(60);
    EXPECT_LT(glm::degrees(AngleBetween(rig.Rotation(), Math::Identity())), 1.0f);
    EXPECT_EQ(side.LimbDirection(), float3(1.0f, 0.0f, 0.0f));

    // Once the side limb is the lowest, the body turns until that limb's side points down.
    rig.s.runtime.FindObject("Side")->GetTransform().SetPosition({1.0f, -2.0f, 0.0f});
    // The side limb is now at height -2 against -1 for the other. Its recorded direction is still
    // (1, 0, 0), so that side of the body has to swing a quarter turn, however the limb itself
    // lies now.
    rig.Frames(150);
    EXPECT_EQ(rig.helper.ClosestMovingLimb(), &side);
    const float3 sideNow = rig.Rotation() * float3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(sideNow.x, 0.0f, 1e-2f);
    EXPECT_NEAR(sideNow.y, -1.0f, 1e-2f);
    EXPECT_NEAR(sideNow.z, 0.0f, 1e-2f);

    // An inactive limb is passed over, however low it is.
    rig.s.runtime.FindObject("Side")->SetActive(false);
    rig.Frames(1);
    EXPECT_EQ(rig.helper.ClosestMovingLimb(), &below);
}

TEST(RotationHelper, WithoutLimbsTheBodyIsLeftAloneAndLimbsAddedLaterAreRecorded) {
    Rig rig;
    const quaternion tilted = glm::angleAxis(glm::radians(30.0f), float3(1, 0, 0));
    rig.bodyObject.GetTransform().SetRotation(tilted);
    rig.Frames(3);
    EXPECT_NEAR(AngleBetween(rig.Rotation(), tilted), 0.0f, 1e-3f);
    EXPECT_EQ(rig.helper.ClosestMovingLimb(), nullptr);

    LimbController& late = rig.Limb("Late", {0.0f, 0.0f, -2.0f});
    rig.Frames(1);
    // The direction keeps its length of 2; it is not normalised when recorded.
    EXPECT_EQ(late.LimbDirection(), float3(0.0f, 0.0f, -2.0f));
    const quaternion offset = late.OffsetLookAtRotation();
    // Straight backwards is a half turn from +Z, where a shortest-arc formula has no single axis
    // and can produce NaN.
    EXPECT_TRUE(std::isfinite(offset.w));
    const float3 forward = offset * float3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f) << "the offset looks along the limb's direction";
}

TEST(RotationHelper, KeepsLimbsAddedBeforeTheBodyWasActive) {
    Rig rig(false);
    LimbController& limb = rig.Limb("Early", {0.0f, -1.0f, 0.0f});
    // The limb was handed over while the body was inactive, so activation must not clear what the
    // helper already holds.
    rig.s.Activate(rig.bodyObject);
    rig.Frames(1);
    EXPECT_EQ(rig.helper.ClosestMovingLimb(), &limb);
    EXPECT_EQ(limb.LimbDirection(), float3(0.0f, -1.0f, 0.0f));
}

TEST(RotationHelper, StandsUprightWhereverTheBodyIsInTheArena) {
    // Away from the origin, a limb's world position differs from its offset to the body. Taking
    // one for the other would tilt a body that starts upright and should stay so.
    const float3 places[] = {{0, 0, 0}, {20, 0, 0}, {-15, 4, 18}, {0, 8, -20}};
    for (const float3& at : places) {
        Rig rig;
        rig.bodyObject.GetTransform().SetPosition(at);
        rig.Limb("Below", at + float3(0.0f, -1.0f, 0.0f));
        rig.Frames(60);
        EXPECT_LT(glm::degrees(AngleBetween(rig.Rotation(), Math::Identity())), 0.1f) << at.x << "," << at.y << "," << at.z;
    }
}

TEST(RotationHelper, OnceNoLimbIsActiveTheBodyIsLeftAlone) {
    Rig rig;
    rig.Limb("Below", {0.0f, -1.0f, 0.0f});
    rig.Frames(1);
    // Makes sure a closest limb was set first, so the null below shows that it was cleared.
    ASSERT_NE(rig.helper.ClosestMovingLimb(), nullptr);

    rig.s.runtime.FindObject("Below")->SetActive(false);
    const quaternion tilted = glm::angleAxis(glm::radians(30.0f), float3(1, 0, 0));
    rig.bodyObject.GetTransform().SetRotation(tilted);
    // Five frames of turning would bring 30 degrees down to about 17.7, far outside the tolerance
    // below.
    rig.Frames(5);
    EXPECT_EQ(rig.helper.ClosestMovingLimb(), nullptr);
    EXPECT_NEAR(AngleBetween(rig.Rotation(), tilted), 0.0f, 1e-3f);
}

TEST(RotationHelper, LookRotationLooksAlongTheVectorEvenStraightDown) {
    // Straight up and down are parallel to the usual up vector, where a cross product with it
    // vanishes; the last case is only nearly parallel. (3, -4, 0) has length 5, so the input need
    // not be a unit vector.
    const float3 cases[] = {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {3, -4, 0}, {0.001f, -100.0f, 0.0f}};
    for (const float3& v : cases) {
        const quaternion q = RotationHelper::LookRotation(v);
        const float3 forward = q * float3(0.0f, 0.0f, 1.0f);
        const float3 wanted = glm::normalize(v);
        EXPECT_NEAR(glm::length(forward - wanted), 0.0f, 1e-4f) << v.x << "," << v.y << "," << v.z;
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << v.x << "," << v.y << "," << v.z;
    }
    const quaternion flat = RotationHelper::LookRotation({1, 0, 0});
    // The forward check alone would accept any roll about the vector, so this pins the roll as
    // well.
    EXPECT_NEAR((flat * float3(0, 1, 0)).y, 1.0f, 1e-5f) << "keeps up where it can";
    // A zero vector has no direction and cannot be normalised; exactly the identity is expected
    // for it.
    EXPECT_EQ(RotationHelper::LookRotation(float3(0.0f)), Math::Identity());
}

}  // namespace
