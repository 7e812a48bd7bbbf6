/*
 * Runs the scene's camera components and mesh renderers in a real scene runtime, without a window
 * or a renderer. The follow camera is stepped by calling Follow with chosen frame times, so its
 * motion can be compared with an exact decay. The camera and mesh tests instead activate their
 * objects, then look at what Camera::Main and GatherAll find as things are disabled, destroyed or
 * hidden.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneRuntime.h"

namespace {

using namespace Velmora;
using Render::Camera;
using Render::FollowCamera;

class SceneCamera : public ::testing::Test {
protected:
    // The object is created but not activated; a test that needs it live calls Activate itself.
    Scenes::SceneObject& Object(const char* name, const float3& position = float3(0.0f)) {
        Scenes::SceneObject& object = runtime.CreateObject(scene, name);
        object.GetTransform().LocalPosition = position;
        return object;
    }
    FollowCamera& Rig(Scenes::SceneObject& target) {
        Scenes::SceneObject& object = Object("Main Camera");
        FollowCamera& follow = object.AddComponent<FollowCamera>();
        // The rig holds a plain pointer to the target, which a test may clear.
        follow.Target = &target;
        follow.Offset = {0, 12, -8};
        follow.LookOffset = {0, 1, 0};
        follow.SmoothTime = 0.25f;
        return follow;
    }

    // Must stay declared before the scene, which is created from it during construction.
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
};

TEST_F(SceneCamera, FollowSnapsFirstThenClosesInWithoutOvershootAtAnyFrameRate) {
    Scenes::SceneObject& player = Object("Player", {2, 0, 3});
    FollowCamera& follow = Rig(player);
    Scenes::Transform& eye = follow.GetTransform();

    // The first call jumps straight to the goal whatever the frame time: target (2,0,3) plus look
    // offset (0,1,0) is the followed point (2,1,3), and adding the offset (0,12,-8) gives the eye
    // (2,13,-5).
    follow.Follow(1.0f / 30.0f);
    EXPECT_EQ(eye.Position(), float3(2, 13, -5));
    // Looking along the offset, back at the followed point.
    EXPECT_LT(glm::distance(eye.Forward(), glm::normalize(float3(0, -12, 8))), 1e-5f);
    EXPECT_LT(std::abs(eye.Right().y), 1e-5f) << "the horizon stays level";

    player.GetTransform().LocalPosition = {12, 0, 3};
    float last = eye.Position().x;
    for (int frame = 0; frame < 30; ++frame) {
        follow.Follow(1.0f / 30.0f);
        const float x = eye.Position().x;
        EXPECT_GT(x, last) << "frame " << frame;
        EXPECT_LE(x, 12.0f) << "frame " << frame;
        last = x;
    }
    // One second is four smoothing times: e^-4 of the 10-unit step is left.
    EXPECT_NEAR(last, 12.0f - 10.0f * std::exp(-4.0f), 1e-3f);

    // The same second in a few long frames ends in the same place.
    Scenes::SceneObject& other = Object("Other", {2, 0, 3});
    FollowCamera& slow = Rig(other);
    slow.Follow(0.1f);
    other.GetTransform().LocalPosition = {12, 0, 3};
    // Each of these frames lasts one smoothing time and leaves e^-1 of the distance, so four leave
    // e^-4, just as thirty short ones did. A step in plain proportion to frame time over smoothing
    // time would arrive in the first frame and fail here.
    for (int frame = 0; frame < 4; ++frame) slow.Follow(0.25f);
    EXPECT_NEAR(slow.GetTransform().Position().x, last, 1e-3f);
}

TEST_F(SceneCamera, FollowWithoutATargetStaysPut) {
    Scenes::SceneObject& player = Object("Player");
    FollowCamera& follow = Rig(player);
    follow.GetTransform().LocalPosition = {1, 2, 3};
    // Cleared before the first Follow, so the initial jump is ruled out as well as the smoothing.
    follow.Target = nullptr;
    follow.Follow(0.1f);
    EXPECT_EQ(follow.GetTransform().Position(), float3(1, 2, 3));
}

TEST_F(SceneCamera, MainIsTheLatestEnabledCameraAndItsViewCarriesTheShake) {
    // Main takes no runtime, so this also shows that no camera of an earlier test is still
    // registered.
    EXPECT_EQ(Camera::Main(), nullptr);
    Scenes::SceneObject& first = Object("First", {0, 5, 0});
    Camera& a = first.AddComponent<Camera>();
    runtime.Activate(first);
    Scenes::SceneObject& second = Object("Second", {1, 2, 3});
    Camera& b = second.AddComponent<Camera>();
    runtime.Activate(second);
    EXPECT_EQ(Camera::Main(), &b);

    b.FieldOfView = 40;
    b.ShakeOffset = {0.5f, 0, 0};
    const Render::CameraView view = b.View({640, 480});
    EXPECT_EQ(view.Position, float3(1.5f, 2, 3));
    EXPECT_FLOAT_EQ(view.FieldOfView, 40);
    EXPECT_EQ(view.Viewport, float2(640, 480));
    EXPECT_EQ(b.GetTransform().Position(), float3(1, 2, 3)) << "the shake never moves the object";

    // Disabling the latest camera hands the role back to the earlier one, and enabling it again
    // takes the role back.
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &a);
    b.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &b);
    runtime.Destroy(second);
    // The destroyed camera is checked for only after the end of the frame has been run.
    runtime.EndOfFrame();
    EXPECT_EQ(Camera::Main(), &a);
}

TEST_F(SceneCamera, MeshRenderersDrawAtTheirWorldPoseWhileActive) {
    Scenes::SceneObject& root = Object("Arena", {10, 0, 0});
    root.GetTransform().LocalScale = float3(2.0f);
    Scenes::SceneObject& prop = runtime.CreateObject(scene, "Crate", &root);
    prop.GetTransform().LocalPosition = {1, 0, 0};
    auto& mesh = prop.AddComponent<Render::MeshRenderer>();
    mesh.Shape = Render::MeshShape::Box;
    mesh.Size = {1, 2, 1};
    mesh.Offset = {0, 1, 0};
    mesh.Color = {1, 0, 0, 1};
    // Activating the root is enough for the crate below it to be drawn.
    runtime.Activate(root);

    Render::InstanceBatches batches;
    EXPECT_EQ(Render::MeshRenderer::GatherAll(runtime, batches), 1u);
    ASSERT_EQ(batches.Of(Render::MeshShape::Box).size(), 1u);
    const Render::MeshInstance& drawn = batches.Of(Render::MeshShape::Box)[0];
    // The parent scale of 2 applies to both: x is 10 + 2 * 1 = 12 and y is 2 * 1 = 2.
    EXPECT_EQ(float3(drawn.Model[3]), float3(12, 2, 0)) << "offset and position scaled by the parent";
    // Column 1 is the model's Y axis, so its length is the height 2 times the parent scale 2.
    EXPECT_EQ(glm::length(float3(drawn.Model[1])), 4.0f);
    EXPECT_EQ(drawn.Color, float4(1, 0, 0, 1));

    Scenes::SceneRuntime elsewhere;
    // The batches still hold the crate, so the result counts what this call added and not what
    // they contain.
    EXPECT_EQ(Render::MeshRenderer::GatherAll(elsewhere, batches), 0u) << "another runtime's objects are not drawn";

    // Gathering adds to what is there, so without this the crate from before would still be
    // counted.
    batches.Clear();
    root.SetActive(false);
    EXPECT_EQ(Render::MeshRenderer::GatherAll(runtime, batches), 0u);
    EXPECT_EQ(batches.Count(), 0u);
}

}  // namespace
