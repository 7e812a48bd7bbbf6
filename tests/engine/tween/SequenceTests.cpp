/*
 * Checks how a sequence places tweens, intervals, callbacks and other sequences on one timeline
 * and plays them as a unit. The tests build a Sequence from the fixture's runner, advance it with
 * Frame, Frames or Track, and compare the values and a trace of callbacks. Frame without an
 * argument moves time on by 0.25 s, so a default frame number divided by 4 is the time in seconds.
 * A sequence has to be complete before it first plays, since a started one refuses further parts.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tweening;
using ::testing::ElementsAre;

class SequenceTest : public Tests::TweenFixture {
protected:
    // Read when a callback runs, so a trace entry carries the frame in which it fired.
    std::string At() const { return std::to_string(frame); }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackShareOneTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = runner.CreateSequence();
    s.Append(Linear(a, 1.0f, 1.0f))                                   // 0.0 - 1.0
        .Join(Linear(b, 1.0f, 1.0f))                                  // 0.0 - 1.0
        .AppendInterval(0.5f)                                         // to 1.5
        .AppendCallback([&] { trace.push_back("callback@" + At()); })  // at 1.5
        .Insert(0.5f, Linear(c, 1.0f, 1.0f))                           // 0.5 - 1.5
        .Append(Linear(d, 1.0f, 0.5f).OnStart([&] { trace.push_back("d@" + At()); }));  // 1.5 - 2.0
    s.OnComplete([&] { trace.push_back("sequence@" + At()); });
    // The last part ends at 1.5 + 0.5 = 2.0; parts that run side by side do not add up.
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);

    struct Expected {
        float a, b, c, d;
    };
    // One row per frame. In the third, at 0.75 s, a and b stand at 0.75 while c, which began at
    // 0.5 s, stands at 0.25.
    const Expected expected[] = {{0.25f, 0.25f, 0, 0}, {0.5f, 0.5f, 0, 0},   {0.75f, 0.75f, 0.25f, 0}, {1, 1, 0.5f, 0},
                                 {1, 1, 0.75f, 0},     {1, 1, 1, 0},         {1, 1, 1, 0.5f},          {1, 1, 1, 1}};
    for (const Expected& e : expected) {
        Frame();
        SCOPED_TRACE(frame);
        EXPECT_NEAR(a, e.a, 1e-5f);
        EXPECT_NEAR(b, e.b, 1e-5f);
        EXPECT_NEAR(c, e.c, 1e-5f);
        EXPECT_NEAR(d, e.d, 1e-5f);
    }
    // Frame 6 is 1.5 s. The callback and the start of d share that time and run in the order they
    // were placed; d itself is still 0 there.
    EXPECT_THAT(trace, ElementsAre("callback@6", "d@6", "sequence@8"));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(SequenceTest, ABigStepPassesEverythingInTimelineOrder) {
    float a = 0, b = 0;
    Sequence s = runner.CreateSequence();
    s.Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { trace.push_back("a done"); }))
        .AppendCallback([&] { trace.push_back("between"); })
        .Append(Linear(b, 1.0f, 1.0f).OnStart([&] { trace.push_back("b starts"); }));
    // One step to 1.5 s crosses the end of a, the callback and the start of b, all at 1.0 s. What
    // is left of the step, 0.5 s, goes to b.
    Frame(1.5f);
    EXPECT_THAT(trace, ElementsAre("a done", "between", "b starts"));
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, PrependIntervalMovesEverythingLater) {
    float a = 0;
    Sequence s = runner.CreateSequence();
    s.Append(Linear(a, 1.0f, 1.0f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    // 0.25 s and 0.5 s fall into the new gap; at 0.75 s the tween has run for 0.25 s.
    EXPECT_THAT(Track(a, 3), ElementsAre(0.0f, 0.0f, 0.25f));

    // With nothing placed yet there is nothing to move: a join still lands at 0.
    float b = 0;
    Sequence empty = runner.CreateSequence();
    empty.PrependInterval(0.5f).Join(Linear(b, 1.0f, 1.0f));
    // The interval is dropped, not saved for later, so the duration is 1.0 and not 1.5.
    EXPECT_FLOAT_EQ(empty.Duration(), 1.0f);
    EXPECT_THAT(Track(b, 2), ElementsAre(0.25f, 0.5f));
}

TEST_F(SequenceTest, LoopsRestartAndYoyoTheWholeTimeline) {
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // At exactly 1.0 s Restart already shows the start of its second cycle, 0, while Yoyo shows
    // its turning point, 1. After the last cycle Restart rests at 1 and Yoyo at 0.
    const Case cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        float a = 0;
        int passes = 0;
        Sequence s = runner.CreateSequence();
        s.Append(Linear(a, 1.0f, 1.0f)).AppendCallback([&] { ++passes; });
        s.SetLoops(2, c.type);
        const std::vector<float> seen = Track(a, 8);
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.values[i], 1e-5f) << i;
        // Callbacks run going forwards only: once per cycle restarting, once in all for two yoyo cycles.
        EXPECT_EQ(passes, c.type == LoopType::Restart ? 2 : 1);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, EveryForwardYoyoCycleRunsEveryCallbackOnce) {
    Sequence s = runner.CreateSequence();
    s.AppendCallback([&] { trace.push_back("start@" + At()); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { trace.push_back("middle@" + At()); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { trace.push_back("end@" + At()); });
    s.SetLoops(3, LoopType::Yoyo);
    // Three cycles of 1 s take 12 frames; the thirteenth shows that nothing fires after the end.
    Frames(13);
    // Out in frames 1-4, back in 5-8, out again from the end of frame 8; a callback at the very
    // start is no exception.
    EXPECT_THAT(trace, ElementsAre("start@1", "middle@2", "end@4", "start@8", "middle@10", "end@12"));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequencesRewindWithTheirParent) {
    float x = 0;
    Sequence inner = runner.CreateSequence();
    inner.Append(Linear(x, 1.0f, 1.0f));
    Sequence outer = runner.CreateSequence();
    // The interval and inner make 0.5 + 1.0 = 1.5 s, so two loops fill the 12 frames tracked
    // below.
    outer.AppendInterval(0.5f).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    const std::vector<float> seen = Track(x, 12);
    // The sixth frame is the loop point at 1.5 s: x is back at 0 instead of showing 1, and it
    // waits through the interval again before it climbs.
    const std::vector<float> expected = {0, 0, 0.25f, 0.5f, 0.75f, 0, 0, 0, 0.25f, 0.5f, 0.75f, 1};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingASequenceEndsWhatItHolds) {
    float a = 0, b = 0;
    Tween first = Linear(a, 1.0f, 1.0f).OnKill([&] { trace.push_back("first"); });
    Sequence s = runner.CreateSequence();
    s.Append(first).Append(Linear(b, 1.0f, 1.0f));
    s.OnKill([&] { trace.push_back("sequence"); });
    Frame();
    first.Kill();  // a placed tween is driven by its sequence alone
    first.Pause();
    // Both calls above are ignored: first stays active, and a goes on to 0.5 in the next frame.
    EXPECT_TRUE(first.IsActive());
    Frame();
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    s.Kill();
    // A held tween reports its kill before the sequence does. No end values are set, so a stays at
    // 0.5.
    EXPECT_THAT(trace, ElementsAre("first", "sequence"));
    EXPECT_FALSE(first.IsActive());
    Frame();
    EXPECT_NEAR(a, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, CompletingASequenceSetsEveryEndValue) {
    float a = 0, b = 0;
    Sequence s = runner.CreateSequence();
    s.Append(Linear(a, 1.0f, 1.0f)).Append(Linear(b, 2.0f, 1.0f)).AppendCallback([&] { trace.push_back("end"); });
    Frame();
    // Jumps to the end of the timeline: b gets its end value without ever having started, and the
    // callback still ahead runs once.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_THAT(trace, ElementsAre("end"));
}

TEST_F(SequenceTest, PlacingIsRefusedWhereItCouldNotWork) {
    float a = 0;
    Sequence s = runner.CreateSequence();
    Tween looping = Linear(a, 1.0f, 1.0f).SetLoops(-1);
    EXPECT_THROW(s.Append(looping), Core::InvalidOperationException);
    Tween placed = Linear(a, 1.0f, 1.0f);
    s.Append(placed);
    Sequence other = runner.CreateSequence();
    EXPECT_THROW(other.Append(placed), Core::InvalidOperationException);
    EXPECT_THROW(s.Append(s), Core::InvalidOperationException);
    // Left outside any sequence, so the Frame below starts it and it can no longer be placed.
    Tween started = Linear(a, 1.0f, 1.0f);
    TweenRunner elsewhere;
    float e = 0;
    Tween foreign = elsewhere.To([&] { return e; }, [&](float v) { e = v; }, 1.0f, 1.0f);
    // Tested before Frame, while s has not started, so the refusal comes from the other runner
    // alone.
    EXPECT_THROW(s.Append(foreign), Core::InvalidOperationException);
    Frame();
    // Created after Frame and not yet played, so the next refusal is about the started tween and
    // not about the sequence.
    Sequence fresh = runner.CreateSequence();
    EXPECT_THROW(fresh.Append(started), Core::InvalidOperationException);
    EXPECT_THROW(s.Append(Linear(a, 1.0f, 1.0f)), Core::InvalidOperationException);  // s has started
    // A negative time is a bad argument, hence a different exception from the state errors above.
    EXPECT_THROW(fresh.Insert(-1.0f, Linear(a, 1.0f, 1.0f)), std::invalid_argument);
}

}  // namespace
