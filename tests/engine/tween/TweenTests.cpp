/*
 * Drives a tween runner by hand-made frames and checks the tweened value, the callback trace and
 * the handle's state after each step. A tween made by Linear or To writes nothing until
 * runner.Update, which Frame calls with a scaled and a real delta. The tests read progress through
 * the getter and setter lambdas, which refer to locals of the test, and read event order from the
 * shared trace that Traced fills. The default step of 0.25 s is exact in binary, so elapsed times
 * add up without drift. Later tests change tweens from inside callbacks, make callbacks and
 * setters throw, pass bad settings, and let a runner go before its handles.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "support/LogCapture.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tweening;
using ::testing::ElementsAre;
using ::testing::Pointwise;

// Pointwise passes each pair as a tuple of seen and expected value, and also fails when the two
// lists differ in length. The tolerance is absolute, so it works for expected values of 0 too.
MATCHER_P(NearEach, tolerance, "") { return std::abs(std::get<0>(arg) - std::get<1>(arg)) <= tolerance; }

class TweenTest : public Tests::TweenFixture {
protected:
    // Records every callback of `tween` in the trace as "<name>:<callback>".
    Tween Traced(Tween tween, const std::string& name) {
        // The callbacks run long after this call returns, so each holds its own copy of the name.
        // A setter called again later replaces the callback set here, so a test that overrides
        // OnUpdate must write its own trace entry.
        return tween.OnStart([this, name] { trace.push_back(name + ":start"); })
            .OnUpdate([this, name] { trace.push_back(name + ":update"); })
            .OnComplete([this, name] { trace.push_back(name + ":complete"); })
            .OnKill([this, name] { trace.push_back(name + ":kill"); });
    }
};

TEST_F(TweenTest, PlaysFromTheStartValueToTheEndOverItsDuration) {
    float value = 2.0f;
    Tween tween = Linear(value, 6.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 2.0f);  // nothing happens before the runner's update
    // 4 units over 1 s is 1 unit for each 0.25 s frame: 2 + 1 = 3 first, and exactly 6 on the
    // fourth.
    EXPECT_THAT(Track(value, 4), Pointwise(NearEach(1e-5f), std::vector<float>{3, 4, 5, 6}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    runner.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Frames(2);
    // Two frames are half of the 1 s duration, and OutQuad gives 1 - (1 - 0.5)^2 = 0.75; a linear
    // default would read 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-6f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
    float value = 0.0f;
    Tween tween = Traced(Linear(value, 10.0f, 1.0f).SetDelay(0.5f), "t");
    Frame();
    EXPECT_TRUE(trace.empty());
    value = 2.0f;  // changed while the tween waits: the tween starts from here
    Frame(0.5f);   // 0.25 of delay left, 0.25 of play
    EXPECT_THAT(trace, ElementsAre("t:start", "t:update"));
    // The start is the 2 read after the delay, so a quarter of the way is 2 + 8 * 0.25 = 4. A
    // start captured at creation would give 2.5.
    EXPECT_NEAR(value, 4.0f, 1e-5f);
    // Once started, a new delay is too late to hold it back or move it along.
    tween.SetDelay(0.0f);
    Frame();
    EXPECT_NEAR(value, 6.0f, 1e-5f);
    tween.SetDelay(5.0f);
    Frames(2);
    EXPECT_NEAR(value, 10.0f, 1e-5f);
    EXPECT_THAT(trace, ElementsAre("t:start", "t:update", "t:update", "t:update", "t:update", "t:complete", "t:kill"));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // The fourth frame falls on the border of the two cycles and belongs to the second: Restart
    // reads 0 there, not 1. The eighth ends the last cycle, so Restart rests at 1, Yoyo back at 0,
    // and Incremental at 2, its second cycle having run from 1.
    const Case cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
        {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        float value = 0.0f;
        int completed = 0;
        Tween tween = Linear(value, 1.0f, 1.0f).SetLoops(2, c.type).OnComplete([&] { ++completed; });
        EXPECT_THAT(Track(value, 8), Pointwise(NearEach(1e-5f), c.values));
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
        // One more frame shows that an ended tween no longer writes. It also has to be over here,
        // since its setter refers to the `value` of this pass of the loop.
        Frame();
        EXPECT_NEAR(value, c.values.back(), 1e-5f);
    }
}

TEST_F(TweenTest, YoyoEasesTheWayBackAsTheMirrorOfTheWayOut) {
    float value = 0.0f;
    Linear(value, 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    const std::vector<float> seen = Track(value, 8);
    // InQuad squares the progress: 0.25^2 = 0.0625.
    EXPECT_NEAR(seen[0], 0.0625f, 1e-5f);
    EXPECT_NEAR(seen[6], 0.0625f, 1e-5f);  // a quarter before the end of the way back
    // At 1.25 s the way back has 0.75 of its path left, and 0.75^2 = 0.5625. Easing the way back
    // afresh would give 1 - 0.0625 = 0.9375 instead.
    EXPECT_NEAR(seen[4], 0.5625f, 1e-5f);
}

TEST_F(TweenTest, InfiniteLoopsKeepGoingUntilCompleted) {
    float value = 0.0f;
    Tween tween = Traced(Linear(value, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo), "t");
    Frames(401);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 0.25f, 1e-5f);  // 100.25 s in: an even cycle, a quarter through
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "t:complete"), 0);
    trace.clear();
    tween.Complete();  // ends the current cycle
    // The cycle under way is an outward one, so its end is 1; completing during a way back would
    // end at 0.
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    EXPECT_THAT(trace, ElementsAre("t:update", "t:complete", "t:kill"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksComeInOrderAndKillEndsWithoutCompleting) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Tween first = Traced(Linear(a, 1.0f, 0.5f), "a");
    Tween second = Traced(Linear(b, 1.0f, 1.0f), "b");
    Tween third = Traced(Linear(c, 1.0f, 1.0f), "c");
    Frame();
    Frame();
    // Tweens run in the order they were made, and each reports everything before the next has its
    // turn: a completes and is killed ahead of b's second update.
    EXPECT_THAT(trace, ElementsAre("a:start", "a:update", "b:start", "b:update", "c:start", "c:update", "a:update",
                                   "a:complete", "a:kill", "b:update", "c:update"));
    trace.clear();
    second.Kill();
    third.Kill(true);
    // A plain kill leaves b where it stood, at 0.5. Kill(true) first writes the end value, which
    // counts as an update, then reports the completion and the kill.
    EXPECT_THAT(trace, ElementsAre("b:kill", "c:update", "c:complete", "c:kill"));
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_NEAR(c, 1.0f, 1e-5f);
    trace.clear();
    // Handles of ended tweens stay usable: these calls do nothing and report nothing a second
    // time.
    second.Kill();
    first.Complete();
    Frame();
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, ZeroDurationEndsAtItsFirstUpdate) {
    float value = 0.0f;
    // Endless loops of no length would never get anywhere, so the zero duration wins over the -1
    // and the tween completes once, even in a frame of zero delta.
    Tween tween = Traced(Linear(value, 3.0f, 0.0f).SetLoops(-1), "t");
    Frame(0.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_THAT(trace, ElementsAre("t:start", "t:update", "t:complete", "t:kill"));
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
    float scaled = 0.0f, real = 0.0f;
    Linear(scaled, 1.0f, 1.0f);
    Linear(real, 1.0f, 1.0f).SetUpdate(TweenClock::Real);
    Frame(0.0f, 0.25f);
    Frame(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    Frame(0.5f, 0.25f);  // each tween counts its own clock
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);
    EXPECT_NEAR(real, 0.75f, 1e-5f);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f);
    Frame();
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // The 0.75 s spent paused is not made up afterwards: the next frame moves the value from 0.25
    // to 0.5.
    Frames(3);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    tween.Play();
    Frame();
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, FromAndRelativeChooseTheEnds) {
    struct Case {
        bool from, relative;
        float atStart, atEnd;
    };
    // The value is 5 when the tween starts; the given value is 2.
    const Case cases[] = {{false, false, 5.0f, 2.0f}, {true, false, 2.0f, 5.0f}, {false, true, 5.0f, 7.0f},
                          {true, true, 7.0f, 5.0f}};
    // Relative makes the given 2 an offset from the current 5, so the far end is 7. From swaps the
    // ends, so the tween starts at the given end and returns to 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + std::to_string(c.relative));
        float value = 5.0f;
        Linear(value, 2.0f, 1.0f).From(c.from).SetRelative(c.relative);
        // A frame of zero length starts the tween and writes its start value without advancing it,
        // which shows the jump that From makes.
        Frame(0.0f);
        EXPECT_NEAR(value, c.atStart, 1e-5f);
        Frames(4);
        EXPECT_NEAR(value, c.atEnd, 1e-5f);
    }
}

TEST_F(TweenTest, VectorsColoursAndRotations) {
    float3 position(0.0f);
    float4 colour(1.0f, 0.0f, 0.0f, 1.0f);
    quaternion rotation = Math::Identity();
    runner.To([&] { return position; }, [&](float3 v) { position = v; }, float3(2, 4, -6), 1.0f).SetEase(Ease::Linear);
    runner.To([&] { return colour; }, [&](float4 v) { colour = v; }, float4(0, 0, 1, 0), 1.0f).SetEase(Ease::Linear);
    const quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0));
    runner.To([&] { return rotation; }, [&](quaternion q) { rotation = q; }, quarterTurn, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(glm::distance(position, float3(1, 2, -3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(colour, float4(0.5f, 0, 0.5f, 0.5f)), 0.0f, 1e-5f);
    // Halfway through a 90 degree turn the angle is 45 and the axis is unchanged, so the rotation
    // follows the arc at an even pace.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(glm::axis(rotation), float3(0, 1, 0)), 0.0f, 1e-4f);
}

TEST_F(TweenTest, RelativeIncrementalRotationsTurnFurtherEachCycle) {
    quaternion rotation = Math::Identity();
    const quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0));
    runner.To([&] { return rotation; }, [&](quaternion q) { rotation = q; }, quarterTurn, 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative()
        .SetLoops(3, LoopType::Incremental);
    Frames(10);  // 2.5 s: two quarter turns done, half of the third
    // A turned vector is compared rather than the quaternions, because q and -q are the same
    // rotation and 225 degrees can also be read as 135 the other way.
    const float3 forward = rotation * float3(0, 0, 1);
    const float3 expected = glm::angleAxis(glm::radians(225.0f), float3(0, 1, 0)) * float3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, expected), 0.0f, 1e-4f);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateBeginAtTheNextOne) {
    float first = 0.0f, second = 0.0f;
    Linear(first, 1.0f, 0.25f).OnComplete([&] { Linear(second, 1.0f, 1.0f); });
    Frame();
    EXPECT_FLOAT_EQ(second, 0.0f);
    // The first tween has ended, so the one counted is the new tween: it is already active, though
    // it has not been updated yet.
    EXPECT_EQ(runner.ActiveCount(), 1);
    Frame();
    EXPECT_NEAR(second, 0.25f, 1e-5f);
}

TEST_F(TweenTest, KillingTweensFromCallbacksIsSafe) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Tween later;
    Tween self;
    // `later` and `self` are captured by reference because they are assigned after or while these
    // callbacks are made. This tween runs first, so it kills `later` before that one's turn in the
    // same frame.
    Linear(a, 1.0f, 1.0f).OnUpdate([&] { later.Kill(); });
    later = Traced(Linear(b, 1.0f, 1.0f), "b");
    self = Linear(c, 1.0f, 1.0f).OnUpdate([&] {
        self.Kill();
        // The freed slot must not be handed to a tween made now while `self` is still being run.
        Linear(d, 1.0f, 1.0f);
    });
    Frame();
    // Killed before its first update, b reports no start and its setter never runs. c was written
    // before its OnUpdate killed it, so it keeps 0.25.
    EXPECT_THAT(trace, ElementsAre("b:kill"));
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_NEAR(c, 0.25f, 1e-5f);
    EXPECT_FALSE(self.IsActive());
    Frames(2);
    // d was made during the first frame and skipped it, so it has had two frames, while a has had
    // three.
    EXPECT_NEAR(d, 0.5f, 1e-5f);
    EXPECT_NEAR(a, 0.75f, 1e-5f);
    EXPECT_EQ(runner.ActiveCount(), 2);
}

TEST_F(TweenTest, ACallbackMayReplaceItselfAndGoOnRunning) {
    using Setter = Tween& (Tween::*)(std::function<void()>);
    const std::pair<Setter, const char*> cases[] = {
        {&Tween::OnStart, "start"}, {&Tween::OnUpdate, "update"}, {&Tween::OnComplete, "complete"}};
    for (const auto& [set, name] : cases) {
        SCOPED_TRACE(name);
        trace.clear();
        float value = 0.0f;
        // The duration is one frame, so start, update and complete all fire within the single
        // Frame below and one set-up serves the three cases.
        Tween tween = Linear(value, 1.0f, 0.25f);
        // Long enough to live on the heap, so a freed closure shows under the address sanitizer.
        const std::string words = std::string(name) + " ran to its end, and the same callback was replaced";
        (tween.*set)([this, tween, set, words]() mutable {
            (tween.*set)([this] { trace.push_back("replacement"); });
            trace.push_back(words);
        });
        Frame();
        // The running callback reads its captured `words` after replacing itself, so its closure
        // must live until it returns. The replacement is not called for the event already being
        // reported.
        EXPECT_THAT(trace, ElementsAre(words));
    }
}

TEST_F(TweenTest, KillAllFromACallbackEndsEveryoneOnce) {
    float a = 0.0f, b = 0.0f;
    Traced(Linear(a, 1.0f, 1.0f), "a");
    Traced(Linear(b, 1.0f, 1.0f), "b");
    // Still active while it reports its completion, so it counts itself.
    Linear(a, 1.0f, 0.25f).OnComplete([&] { EXPECT_EQ(runner.KillAll(), 3); });
    Frame();
    // The third tween runs last, so a and b have updated by the time it calls KillAll, and each
    // then reports its kill once.
    EXPECT_THAT(trace, ElementsAre("a:start", "a:update", "b:start", "b:update", "a:kill", "b:kill"));
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteCalledFromItsOwnUpdateEndsItOnce) {
    float value = 0.0f;
    Tween tween;
    tween = Traced(Linear(value, 1.0f, 1.0f), "t").OnUpdate([&] {
        trace.push_back("t:update");
        tween.Complete();
    });
    Frame();
    // The first update comes from the frame, the second from Complete writing the end value. That
    // second one calls Complete again, which must neither recurse nor report another completion.
    EXPECT_THAT(trace, ElementsAre("t:start", "t:update", "t:update", "t:complete", "t:kill"));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, KillByPointerTargetOptionallyCompletes) {
    int panel = 0, other = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Linear(a, 1.0f, 1.0f).SetTarget(&panel);
    Linear(b, 1.0f, 1.0f).SetTarget(&panel);
    Tween untouched = Linear(c, 1.0f, 1.0f).SetTarget(&other);
    Frame();
    EXPECT_EQ(runner.Kill(&panel, true), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_TRUE(untouched.IsActive());
    // The panel's tweens are gone, so a second kill by the same target finds none. A null target
    // matches nothing either, although c is still active.
    EXPECT_EQ(runner.Kill(&panel), 0);
    EXPECT_EQ(runner.Kill(static_cast<const void*>(nullptr)), 0);
    EXPECT_EQ(runner.Kill(&other), 1);
    EXPECT_NEAR(c, 0.25f, 1e-5f);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Tests::LogCapture log;
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 1.0f).OnStart([] { throw std::runtime_error("boom"); });
    Frame();
    EXPECT_NE(log.Text().find("A tween's OnStart callback threw: boom"), std::string::npos);
    EXPECT_TRUE(tween.IsActive());
    // The exception does not cost the tween its frame: the value still moves by the full quarter.
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

TEST_F(TweenTest, ASetterThatThrowsDropsItsTween) {
    Tests::LogCapture log;
    Tween tween = runner.To([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f)
                      .OnKill([&] { trace.push_back("kill"); });
    Frame();
    EXPECT_FALSE(tween.IsActive());
    // A tween dropped because its setter threw does not report a kill, unlike one ended through
    // Kill.
    EXPECT_TRUE(trace.empty());
    EXPECT_NE(log.Text().find("getter or setter threw: gone"), std::string::npos);
}

TEST_F(TweenTest, UpdateFromACallbackIsRefused) {
    Tests::LogCapture log;
    float value = 0.0f;
    Linear(value, 1.0f, 1.0f).OnStart([&] { Frame(); });
    Frame();
    EXPECT_NE(log.Text().find("TweenRunner::Update was called from inside a tween callback"), std::string::npos);
    // The nested frame is refused as a whole, so the value has moved by one delta; running it as
    // well would give 0.5.
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

TEST_F(TweenTest, BadSettingsAreRefusedWithTheirValue) {
    float value = 0.0f;
    EXPECT_THROW(Linear(value, 1.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(Linear(value, 1.0f, 1.0f).SetDelay(-0.5f), std::invalid_argument);
    try {
        // NaN compares false with everything, so a plain test for a negative duration would let it
        // through.
        Linear(value, 1.0f, std::numeric_limits<float>::quiet_NaN());
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("duration must be a finite number of seconds"));
    }
    // An empty getter is refused when the tween is made, not at the first update that would call
    // it.
    EXPECT_THROW(runner.To(std::function<float()>{}, [](float) {}, 1.0f, 1.0f), std::invalid_argument);
}

TEST_F(TweenTest, AHandleOutlivingItsRunnerReadsInactive) {
    Tween tween;
    {
        TweenRunner other;
        float value = 0.0f;
        // `value` is declared after `other` and so is destroyed before it: the runner's destructor
        // must end its tweens without calling their getter or setter.
        tween = other.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    // Kill on a handle whose runner has gone must do nothing, and a handle that never had a tween
    // reads inactive in the same way.
    tween.Kill();
    EXPECT_FALSE(Tween().IsActive());
}

// A plain TEST, since the fixture's constructor would install a runner of its own.
TEST(TweenRunnerCurrentTest, CurrentIsTheInstalledRunnerUntilItGoes) {
    TweenRunner::SetCurrent(nullptr);
    EXPECT_THROW(TweenRunner::Current(), Core::InvalidOperationException);
    {
        TweenRunner runner;
        TweenRunner::SetCurrent(&runner);
        EXPECT_EQ(&TweenRunner::Current(), &runner);
    }
    // The runner takes itself out as the current one when destroyed; otherwise Current would
    // return a reference to a dead object here instead of throwing.
    EXPECT_THROW(TweenRunner::Current(), Core::InvalidOperationException);
}

}  // namespace
