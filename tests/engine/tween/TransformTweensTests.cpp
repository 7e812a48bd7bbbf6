/*
 * Checks the tweens that move, scale, rotate and jump a Transform, how they end by target, and how
 * a task waits for them. Hand is a child of Parent, so world and local values can differ. The
 * shortcuts put their tweens into the fixture's runner, which the tests advance by 0.25 s per
 * Frame. The transform serves as the target: Kill finds the tweens by it or by its object, and
 * they end when that object is destroyed.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Task.h"
#include "engine/scene/TaskScheduler.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenWait.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tweening;
using ::testing::ElementsAre;

class TransformTweensTest : public Tests::TweenFixture {
protected:
    // Compares by distance, so one tolerance covers the three axes together.
    void ExpectNear(const float3& actual, const float3& expected) {
        EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
    }

    // The order of these members matters, as they are initialised from top to bottom: scene needs
    // scenes, hand needs parent, and transform needs hand.
    Scenes::SceneRuntime scenes;
    Scenes::Scene& scene = scenes.CreateScene("Game");
    Scenes::SceneObject& parent = scenes.CreateObject(scene, "Parent");
    Scenes::SceneObject& hand = scenes.CreateObject(scene, "Hand", &parent);
    Scenes::Transform& transform = hand.GetTransform();
};

TEST_F(TransformTweensTest, ShortcutsDriveWorldAndLocalValues) {
    parent.GetTransform().LocalPosition = float3(10, 0, 0);
    transform.LocalScale = float3(0.0f);
    const quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0));
    // The hand starts at world x = 10 through its parent, so the way to 14 is 4 units long.
    Move(transform, float3(14, 0, 0), 1.0f).SetEase(Ease::Linear);
    Scale(transform, float3(2.0f), 1.0f).SetEase(Ease::Linear);
    Rotate(transform, quarterTurn, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(transform.LocalPosition, float3(2, 0, 0));  // half way in world space: x = 12
    ExpectNear(transform.LocalScale, float3(1.0f));
    EXPECT_NEAR(glm::degrees(glm::angle(transform.Rotation())), 45.0f, 1e-3f);
    // Lets the first three tweens finish, so they no longer write the position and rotation that
    // the local ones take over.
    Frames(2);
    LocalMove(transform, float3(0, 1, 0), 0.5f).SetEase(Ease::Linear);
    // Keeps the default ease, since just the end value is checked.
    LocalRotate(transform, Math::Identity(), 0.5f);
    Frames(2);
    ExpectNear(transform.Position(), float3(10, 1, 0));
    ExpectNear(transform.Forward(), float3(0, 0, 1));
}

TEST_F(TransformTweensTest, JumpPeaksAtTheMiddleOfEachHopAndLandsOnTheEnd) {
    struct Case {
        int jumps;
        std::vector<float> heights;  // at 0.25, 0.5, 0.75, 1 of the way
    };
    // A hop is a parabola: a quarter of the way through one hop the height is 4 * 2 * 0.25 * 0.75
    // = 1.5. Two hops peak at 0.25 and 0.75 and touch down in the middle; zero hops make a plain
    // move.
    const Case cases[] = {{1, {1.5f, 2.0f, 1.5f, 0.0f}}, {2, {2.0f, 0.0f, 2.0f, 0.0f}}, {0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        // The case before left the hand at x = 4.
        transform.SetPosition(float3(0.0f));
        Jump(transform, float3(4, 0, 0), 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
        for (int i = 0; i < 4; ++i) {
            Frame();
            ExpectNear(transform.Position(), float3(float(i + 1), c.heights[size_t(i)], 0));
        }
    }
    EXPECT_THROW(Jump(transform, float3(0.0f), 1.0f, -1, 1.0f), std::invalid_argument);
}

TEST_F(TransformTweensTest, KillByObjectOrTransform) {
    Move(transform, float3(5, 0, 0), 1.0f);
    Scale(transform, float3(3.0f), 1.0f);
    Scale(parent.GetTransform(), float3(3.0f), 1.0f);
    float unrelated = 0;
    Linear(unrelated, 1.0f, 1.0f);
    Frame();
    // The object stands for the tweens on its transform, here the move and the scale; the parent's
    // tween is not counted. Passing true completes them, so the scale jumps to 3.
    EXPECT_EQ(runner.Kill(&hand, true), 2);
    ExpectNear(transform.LocalScale, float3(3.0f));
    EXPECT_EQ(runner.Kill(&parent.GetTransform()), 1);
    // The tween on the plain float has no such target and is the one left.
    EXPECT_EQ(runner.ActiveCount(), 1);
}

TEST_F(TransformTweensTest, ADestroyedTargetsTweensEndQuietly) {
    Tween move = Move(transform, float3(5, 0, 0), 1.0f).OnKill([&] { trace.push_back("kill"); }).OnComplete([&] {
        trace.push_back("complete");
    });
    float other = 0;
    Sequence s = runner.CreateSequence();
    s.Append(Scale(transform, float3(3.0f), 1.0f)).Join(Linear(other, 1.0f, 1.0f));
    Tween paused = LocalRotate(transform, quaternion(0, 0, 1, 0), 1.0f).OnKill([&] { trace.push_back("paused kill"); });
    paused.Pause();
    Frame();
    scenes.Destroy(hand);
    scenes.EndOfFrame();
    // Any touch of the freed transform from here on would be caught by the address sanitizer.
    Frames(4);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(paused.IsActive());  // a paused tween goes with its target too
    EXPECT_EQ(runner.ActiveCount(), 0);
    // Neither OnKill nor OnComplete runs for a tween that loses its target.
    EXPECT_TRUE(trace.empty());
    EXPECT_FLOAT_EQ(other, 1.0f);  // the sequence played on without the scale
    EXPECT_EQ(runner.Kill(&parent), 0);
}

// The coroutine keeps references, not copies, so transform, trace and frame must outlive the task;
// here they belong to the fixture.
Scenes::Task<> AwaitMove(Scenes::Transform& transform, std::vector<std::string>& trace, const int64_t& frame) {
    co_await WaitForCompletion(Move(transform, float3(1, 0, 0), 0.5f));
    trace.push_back("moved@" + std::to_string(frame));
    // With 5 s to run it cannot finish within the test, so the wait ends through Kill.
    Tween killed = Scale(transform, float3(2.0f), 5.0f);
    co_await WaitForCompletion(killed);
    trace.push_back("scale ended@" + std::to_string(frame));
}

TEST_F(TransformTweensTest, TasksAwaitATweensEnd) {
    Scenes::TaskScheduler tasks;
    tasks.Start(AwaitMove(transform, trace, frame));
    // The app's order: tasks resume, then tweens update.
    const auto step = [&] {
        Scenes::SceneTime time;
        time.DeltaTime = time.UnscaledDeltaTime = 0.25f;
        tasks.Step(time);
        Frame();
    };
    step();
    step();  // the move completes here
    // The move ended in the second Frame, after the tasks had their turn. The waiting task resumes
    // in the third step, when frame still reads 2.
    EXPECT_TRUE(trace.empty());
    step();
    EXPECT_THAT(trace, ElementsAre("moved@2"));
    step();
    // A kill ends the wait just as completion does, but the task resumes with the next step,
    // before that step's Frame raises the count above 4.
    runner.Kill(&hand);
    step();
    EXPECT_THAT(trace, ElementsAre("moved@2", "scale ended@4"));
    // A task that has run to its end is no longer counted.
    EXPECT_EQ(tasks.TaskCount(), 0u);
}

}  // namespace
