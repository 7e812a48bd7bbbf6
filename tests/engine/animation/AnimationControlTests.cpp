/*
 * Checks how an animation request is written and how an authored one is baked. The first test
 * calls RunAnimation on plain structs; the fixture's tests author a scene object, bake it into an
 * entity manager and read the components back. Both ways must leave the request marked Start, the
 * mark by which the player knows it has something to take up.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationControl.h"
#include "engine/animation/AnimationControlAuthoring.h"
#include "engine/animation/AnimationPlayerState.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/scene/BakerRegistry.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"

namespace {

using namespace Velmora;
using namespace Velmora::Animation;

// Compares the floats exactly: the values are passed through without arithmetic, so no rounding is
// expected.
void ExpectControl(const AnimationControl& c, int32_t id, float blend, float speed, float start, float transition) {
    EXPECT_EQ(c.AnimationId, id);
    EXPECT_EQ(c.BlendFactor, blend);
    EXPECT_EQ(c.SpeedFactor, speed);
    EXPECT_EQ(c.StartNormalizedTime, start);
    EXPECT_EQ(c.TransitionSpeed, transition);
}

TEST(RunAnimation, WritesTheWholeRequestAndMarksItForThePlayer) {
    // Each starting value differs from the one requested next, so a field that RunAnimation failed
    // to write would show.
    AnimationControl control{{}, 1, 0.0f, 0.7f, 0.5f, 0.3f};
    AnimationControlState state{{}, AnimationControlStateType::Playing};
    RunAnimation(control, state, 0, 0.15625f, 1.2f, 0.0f, 0.1f);
    ExpectControl(control, 0, 0.15625f, 1.2f, 0.0f, 0.1f);
    EXPECT_EQ(state.State, AnimationControlStateType::Start);

    // A speed of 0 is a request like any other: the clip holds still.
    RunAnimation(control, state, 1, 0.0f, 0.0f, 0.0f, 0.1f);
    ExpectControl(control, 1, 0.0f, 0.0f, 0.0f, 0.1f);
    EXPECT_EQ(state.State, AnimationControlStateType::Start);
}

class AnimationControlBaking : public ::testing::Test {
protected:
    void SetUp() override { Scenes::BakerRegistry::Register<AnimationControlAuthoring, AnimationControlBaker>(); }

    // Call it after the authoring is filled in, since the bake reads the scene as it stands. The
    // singleton lookup needs exactly one baked AnimationControl.
    Ecs::Entity Bake() {
        baker.Bake(scene);
        return manager.GetSingletonEntity<AnimationControl>();
    }

    // Declaration order matters from here on: the baker takes the manager, the scene comes from
    // the runtime, and the crab needs both.
    Ecs::EntityManager manager;
    Scenes::SceneBaker baker{manager};
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Game");
    Scenes::SceneObject& crab = runtime.CreateObject(scene, "Crab");
};

TEST_F(AnimationControlBaking, AsksForTheFirstClipOnAMovableEntity) {
    AnimationControlAuthoring& authoring = crab.AddComponent<AnimationControlAuthoring>();
    authoring.AnimationId = 1;
    authoring.BlendFactor = 0.25f;
    authoring.SpeedFactor = 0.8f;
    authoring.StartNormalizedTime = 0.5f;
    authoring.TransitionSpeed = 0.2f;
    // Set after the component was added but before the bake, which must carry it into
    // LocalTransform.
    crab.GetTransform().LocalPosition = float3(0, 0, 4);

    const Ecs::Entity e = Bake();
    ExpectControl(manager.GetComponentData<AnimationControl>(e), 1, 0.25f, 0.8f, 0.5f, 0.2f);
    EXPECT_EQ(manager.GetComponentData<AnimationControlState>(e).State, AnimationControlStateType::Start);
    EXPECT_EQ(manager.GetComponentData<Ecs::LocalTransform>(e).Position, float3(0, 0, 4));
    EXPECT_TRUE(manager.HasComponent<Ecs::LocalToWorld>(e));
    // The player's own record starts with nothing playing, so the first clip cuts in.
    EXPECT_EQ(manager.GetComponentData<AnimationPlayerState>(e).CurrentClip, AnimationPlayerState::NoClip);
}

// The default speed must be 1, not 0, or an untouched authoring would hold its first pose.
TEST_F(AnimationControlBaking, AnAuthoringLeftAtItsDefaultsPlaysClipZeroAtItsOwnSpeedWithACut) {
    crab.AddComponent<AnimationControlAuthoring>();
    const Ecs::Entity e = Bake();
    ExpectControl(manager.GetComponentData<AnimationControl>(e), 0, 0.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(manager.GetComponentData<AnimationControlState>(e).State, AnimationControlStateType::Start);
}

}  // namespace
