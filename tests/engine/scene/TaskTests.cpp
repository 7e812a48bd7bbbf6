/*
 * Exercises coroutine tasks on a frame-stepped scheduler: how far they run when created, when
 * their waits end, what happens to failures and results, how cancellation and scopes destroy them,
 * and in what order they resume. Tests build tasks from fixture helpers or coroutine lambdas, hand
 * them to a scheduler or scope, and advance time by hand with fixed deltas, so no real clock
 * affects the outcome. Notes from running bodies and entries from Marker destructors land in one
 * shared trace, which therefore shows both resumption and the release of a frame. A task body
 * starts inside the call that creates it, so entries tagged @0 are written before the first Step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "engine/scene/Task.h"
#include "engine/scene/TaskScheduler.h"
#include "engine/scene/TaskScope.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using Trace = std::vector<std::string>;

// A local whose destruction shows that a task's frame was freed.
struct Marker {
    // Held by reference, so the trace must outlive the frame the marker sits in, including frames
    // freed by a scheduler's destructor.
    Trace& trace;
    std::string name;
    ~Marker() { trace.push_back("~" + name); }
};

class TaskTest : public ::testing::Test {
protected:
    // One frame: `scaled` is the delta after the time scale, `real` the unscaled one.
    void Step(float scaled = 0.25f, float real = 0.25f) {
        // The counter goes up before the scheduler runs, so tasks resumed by the first Step see
        // frame 1, while code that runs before it sees frame 0.
        SceneTime time;
        time.DeltaTime = scaled;
        time.UnscaledDeltaTime = real;
        time.FrameCount = ++frame;
        scheduler.Step(time);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    void Note(const std::string& what) { trace.push_back(what); }
    // Reads the counter at the moment of the call, so a task must call this after its wait, not
    // before, to record the frame it resumed in.
    std::string AtFrame(const std::string& what) const { return what + "@" + std::to_string(frame); }

    // Notes each of `frames` frames it sees, waiting a frame in between.
    Task<> Ticker(std::string name, int frames) {
        // The first note comes before the first wait, so it is written by the call itself. With 3
        // frames from frame 0 the notes are @0, @1 and @2, and a third Step is still needed to
        // leave the loop and end the task. The name is taken by value because the coroutine
        // outlives the call and a reference could dangle.
        for (int i = 0; i < frames; ++i) {
            Note(AtFrame(name));
            co_await NextFrame();
        }
    }
    // Waits one frame with a Marker alive across the wait.
    Task<> Guarded(std::string name) {
        // Leaves one of two patterns: "waits", "resumed", "~name" when the task finishes, or
        // "waits", "~name" when it is destroyed while suspended. The absence of "resumed" is what
        // the cancellation tests look for.
        Marker marker{trace, name};
        Note(name + " waits");
        co_await NextFrame();
        Note(name + " resumed");
    }

    // Must stay declared before the scheduler. Members are destroyed in reverse order, so the
    // scheduler goes first, and the markers of tasks it still owns can write to a live trace.
    Trace trace;
    int frame = 0;
    TaskScheduler scheduler;
};

// --- Start ------------------------------------------------------------------------------------

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitThatSuspends) {
    // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame. The
    // closure therefore has to be a named local that lives until the last resumption; calling a
    // temporary lambda would leave `this` dangling after the first suspension.
    auto body = [this]() -> Task<> {
        Note("before");
        co_await WaitUntil([] { return true; });  // already true: no suspension
        Note("middle");
        co_await NextFrame();
        Note(AtFrame("after"));
    };
    Task<> task = body();
    // Both notes are there before Start is called: creating the task ran it past the satisfied
    // WaitUntil, up to NextFrame.
    EXPECT_EQ(trace, (Trace{"before", "middle"}));

    scheduler.Start(std::move(task));
    EXPECT_EQ(scheduler.TaskCount(), 1u);
    Step();
    EXPECT_EQ(trace, (Trace{"before", "middle", "after@1"}));
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, ATaskThatNeverWaitsEndsInsideTheCall) {
    auto body = [this]() -> Task<> {
        Note("all of it");
        // The co_return is what makes this lambda a coroutine, as it contains no co_await.
        co_return;
    };
    scheduler.Start(body());
    EXPECT_EQ(trace, (Trace{"all of it"}));
    // A task that has already ended when it reaches Start does not stay in the count, even before
    // a Step.
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, ADroppedTaskIsDestroyedWhereItStands) {
    { Task<> dropped = Guarded("dropped"); }
    // The task is suspended at its NextFrame when the block closes, so its locals are destroyed
    // there and the rest of the body does not run.
    EXPECT_EQ(trace, (Trace{"dropped waits", "~dropped"}));
    Steps(2);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TaskTest, WaitsCountOnlyOnceTheTaskIsStarted) {
    Step();
    Task<> task = Guarded("late");
    Steps(2);  // not started: its frame wait does not count
    EXPECT_EQ(trace, (Trace{"late waits"}));
    scheduler.Start(std::move(task));
    // The frame wait begins at Start, so this is the first Step that counts for it, although two
    // have passed since the task was created.
    Step();
    EXPECT_EQ(trace, (Trace{"late waits", "late resumed", "~late"}));
}

// --- Frames and delays --------------------------------------------------------------------------

TEST_F(TaskTest, NextFrameResumesAtEachFollowingStep) {
    scheduler.Start(Ticker("t", 3));
    // The third Step lets the ticker leave its loop and end. The fourth shows that nothing more is
    // resumed.
    Steps(4);
    EXPECT_EQ(trace, (Trace{"t@0", "t@1", "t@2"}));
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

struct DelayCase {
    // Also becomes the suffix of the generated test name, so it must be unique within the suite
    // and free of spaces and punctuation.
    const char* name;
    bool real;
    float seconds;
    float scaledDelta;
    float realDelta;
    int waitFirst;     // frames waited before the delay begins
    int expectedStep;  // the Step that resumes the task; 0 for none of the first eight

    // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
    // output instead of the raw bytes of the struct.
    friend void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }
};

class DelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, ResumesAtTheFirstStepOnceItsClockHasAdvancedEnough) {
    const DelayCase& c = GetParam();
    std::optional<int> resumedAt;
    auto body = [&]() -> Task<> {
        // These waits move the start of the delay. With waitFirst 2 the delay begins during Step
        // 2, so 0.5 s at 0.25 per Step is complete at Step 4, not Step 2.
        for (int i = 0; i < c.waitFirst; ++i) co_await NextFrame();
        if (c.real) co_await RealDelay(c.seconds);
        else co_await Delay(c.seconds);
        resumedAt = frame;
    };
    scheduler.Start(body());
    // Stops as soon as the task reports, or after eight Steps. In the case held by a zero time
    // scale, the task is still suspended when the test's locals go; the scheduler later destroys
    // it without resuming it, so its captured references are not used again.
    for (int i = 0; i < 8 && !resumedAt; ++i) Step(c.scaledDelta, c.realDelta);
    // An empty optional becomes 0, matching the expectedStep of a delay that does not end within
    // the eight Steps.
    EXPECT_EQ(resumedAt.value_or(0), c.expectedStep);
}

// Durations and deltas are zero or powers of two, so their sums are exact and a delay ends on a
// definite Step: 0.5 s at a real delta of 0.125 takes 4 Steps. Values such as 0.1 could shift the
// result by one Step through rounding.
INSTANTIATE_TEST_SUITE_P(
    Clocks, DelayTest,
    ::testing::Values(
        DelayCase{"ZeroDelayWaitsForTheNextStep", false, 0.0f, 0.0f, 0.0f, 0, 1},
        DelayCase{"ZeroDelayAfterAFrameIsNotResumedInTheStepItBeganIn", false, 0.0f, 0.0f, 0.0f, 1, 2},
        DelayCase{"ScaledDelayEndsWhenScaledTimeReachesIt", false, 0.5f, 0.25f, 0.25f, 0, 2},
        DelayCase{"ScaledDelayCountsFromWhenItBegan", false, 0.5f, 0.25f, 0.25f, 2, 4},
        DelayCase{"ScaledDelayIsHeldByATimeScaleOfZero", false, 0.5f, 0.0f, 0.25f, 0, 0},
        DelayCase{"ScaledDelayFollowsAFastTimeScale", false, 1.0f, 1.0f, 0.125f, 0, 1},
        DelayCase{"RealDelayIgnoresATimeScaleOfZero", true, 0.5f, 0.0f, 0.25f, 0, 2},
        DelayCase{"RealDelayIgnoresAFastTimeScale", true, 0.5f, 1.0f, 0.125f, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskTest, PausingHoldsAScaledDelayUntilTimeRunsAgain) {
    auto body = [this]() -> Task<> {
        co_await Delay(0.5f);
        Note(AtFrame("scaled"));
    };
    auto real = [this]() -> Task<> {
        co_await RealDelay(0.5f);
        Note(AtFrame("real"));
    };
    scheduler.Start(body());
    scheduler.Start(real());
    // Scaled time stands still while real time gains 0.25 per Step, so the real delay ends at Step
    // 2. The scaled one needs the two running Steps that follow, 4 and 5.
    for (int i = 0; i < 3; ++i) Step(0.0f, 0.25f);
    EXPECT_EQ(trace, (Trace{"real@2"}));
    Step(0.25f, 0.25f);
    Step(0.25f, 0.25f);
    EXPECT_EQ(trace, (Trace{"real@2", "scaled@5"}));
}

// --- Conditions ---------------------------------------------------------------------------------

TEST_F(TaskTest, WaitUntilIsCheckedOncePerStepAndResumesWhenItHolds) {
    bool open = false;
    int checks = 0;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] {
            ++checks;
            return open;
        });
        Note(AtFrame("through"));
    };
    scheduler.Start(body());
    EXPECT_EQ(checks, 1);  // checked once at the co_await
    Steps(3);
    EXPECT_EQ(checks, 4);
    EXPECT_TRUE(trace.empty());
    open = true;
    // Step 4 makes the fifth check, finds the condition true and ends the task. Step 5 has no wait
    // left to ask, so the count stays at 5.
    Steps(2);
    EXPECT_EQ(trace, (Trace{"through@4"}));
    EXPECT_EQ(checks, 5);
}

TEST_F(TaskTest, AConditionMadeTrueByATaskDuringAStepIsSeenAtTheNextStep) {
    bool open = false;
    auto opener = [&]() -> Task<> {
        co_await NextFrame();
        open = true;
        Note(AtFrame("opened"));
    };
    auto waiter = [&]() -> Task<> {
        co_await WaitUntil([&] { return open; });
        Note(AtFrame("through"));
    };
    scheduler.Start(opener());  // resumed first, yet the waiter's check came before it
    scheduler.Start(waiter());
    // In Step 1 the waiter's condition is asked before the opener's body resumes, so it is still
    // false there. Step 2 asks again and lets the waiter through.
    Steps(3);
    EXPECT_EQ(trace, (Trace{"opened@1", "through@2"}));
}

// A one-place turnstile whose turn is handed on within the step: each holder lets go as it
// finishes, so a queue formed while it was held moves on together at the next step.
struct Turnstile {
    bool held = false;
    class Turn final : public TaskWait {
    public:
        explicit Turn(Turnstile& gate) : TaskWait({}), _gate(gate) {}

    private:
        // Asked at the co_await itself: if the gate is free there, the task takes the turn and
        // goes on without suspending.
        bool IsSatisfiedAtOnce() override { return Take(); }
        bool IsSatisfied(const TaskScheduler&) override { return Take(); }
        // Lets a wait that was refused be satisfied later in the same Step, once another task has
        // let go. A WaitUntil condition that turns true during a Step has to wait for the next
        // one.
        bool SettlesWithinStep() const override { return true; }
        // Asking has a side effect: a true answer claims the gate. The task must then be resumed,
        // because it is the task body that releases the gate; a claim without a resumption would
        // block the waits queued behind it.
        bool Take() {
            if (_gate.held) return false;
            _gate.held = true;
            return true;
        }
        Turnstile& _gate;
    };
};

TEST_F(TaskTest, AQueueOfWaitsThatSettleWithinTheStepMovesOnTogether) {
    Turnstile gate;
    auto through = [&](std::string name) -> Task<> {
        // The turn is a local of the coroutine, so it lives in the frame and stays valid while the
        // task is suspended on it.
        Turnstile::Turn turn(gate);
        co_await turn;
        Note(AtFrame(name));
        gate.held = false;
    };
    // With the gate free, a task would take the turn, note @0 and let go inside its own call, and
    // no queue would form.
    gate.held = true;  // held before any of them asks
    for (const char* name : {"a", "b", "c"}) scheduler.Start(through(name));
    Step();
    EXPECT_TRUE(trace.empty());
    gate.held = false;
    Step();
    EXPECT_EQ(trace, (Trace{"a@2", "b@2", "c@2"})) << "each takes the turn the one before let go";
}

TEST_F(TaskTest, AThrowingConditionRethrowsAtTheCoAwait) {
    bool armed = false;
    auto body = [&]() -> Task<> {
        try {
            co_await WaitUntil([&]() -> bool {
                if (armed) throw std::runtime_error("sensor broke");
                return false;
            });
        } catch (const std::runtime_error& e) {
            Note(AtFrame(e.what()));
        }
    };
    scheduler.Start(body());
    Step();
    // Armed after the check at the co_await and the one in Step 1, so the throw happens while the
    // scheduler is asking inside Step 2. It must surface in the task, not out of Step.
    armed = true;
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(trace, (Trace{"sensor broke@2"}));
}

// --- Awaiting tasks -----------------------------------------------------------------------------

TEST_F(TaskTest, AwaitingATaskYieldsItsValueInTheStepItEnds) {
    auto leaf = [this]() -> Task<int> {
        Note("leaf starts");
        co_await Delay(0.5f);
        Note(AtFrame("leaf ends"));
        co_return 7;
    };
    auto middle = [&]() -> Task<std::string> {
        // The inner task is not started on the scheduler. Awaiting it is enough to drive it and to
        // carry its co_return value back here.
        const int value = co_await leaf();
        Note(AtFrame("middle got " + std::to_string(value)));
        co_return "seven";
    };
    auto root = [&]() -> Task<> {
        Note("root starts");
        const std::string value = co_await middle();
        Note(AtFrame("root got " + value));
        co_await NextFrame();
        Note(AtFrame("root ends"));
    };
    // Only the outermost task is handed over, with the chain already suspended in the leaf's
    // delay. At 0.25 per Step the delay ends at Step 2, and the values pass through both awaiting
    // tasks within that Step. The root's own NextFrame then takes it to Step 3.
    scheduler.Start(root());
    EXPECT_EQ(trace, (Trace{"root starts", "leaf starts"}));
    Steps(4);
    EXPECT_EQ(trace, (Trace{"root starts", "leaf starts", "leaf ends@2", "middle got 7@2", "root got seven@2",
                            "root ends@3"}));
}

TEST_F(TaskTest, AwaitingATaskThatAlreadyEndedDoesNotSuspend) {
    auto ready = []() -> Task<int> { co_return 3; };
    auto root = [&]() -> Task<> {
        const int value = co_await ready();
        Note("got " + std::to_string(value));
    };
    scheduler.Start(root());
    EXPECT_EQ(trace, (Trace{"got 3"}));
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, AnAwaitedTaskStartedEarlierWaitsFromWhenItIsAwaited) {
    auto child = [this]() -> Task<> {
        co_await Delay(0.5f);
        Note(AtFrame("child"));
    };
    auto root = [&]() -> Task<> {
        // Runs the child at once as far as its delay, but the delay does not count yet, because
        // nothing has started or awaited the child.
        Task<> early = child();
        co_await NextFrame();
        co_await NextFrame();
        // The await begins in Step 2, so the 0.5 s delay runs over Steps 3 and 4. Counted from the
        // child's creation, it would have been over by Step 2.
        co_await std::move(early);
        Note(AtFrame("root"));
    };
    scheduler.Start(root());
    Steps(5);
    EXPECT_EQ(trace, (Trace{"child@4", "root@4"}));
}

TEST_F(TaskTest, AnExceptionOfAnAwaitedTaskReachesTheAwaitingTask) {
    Tests::LogCapture log;
    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("no path");
    };
    auto root = [&]() -> Task<> {
        try {
            // The child throws when resumed in Step 1, and the exception is rethrown at this
            // co_await in the same Step, so an ordinary catch handles it.
            co_await failing();
        } catch (const std::runtime_error& e) {
            Note(AtFrame(std::string("caught ") + e.what()));
        }
        co_await NextFrame();
        Note(AtFrame("root goes on"));
    };
    scheduler.Start(root());
    Steps(3);
    EXPECT_EQ(trace, (Trace{"caught no path@1", "root goes on@2"}));
    EXPECT_EQ(log.Text(), "");  // handled, so not a failure of any task
}

// --- Failures -----------------------------------------------------------------------------------

TEST_F(TaskTest, AnEscapingExceptionEndsOnlyItsTaskAndIsLogged) {
    Tests::LogCapture log;
    auto failing = [this]() -> Task<> {
        Marker marker{trace, "failing"};
        co_await NextFrame();
        throw std::runtime_error("turret jammed");
    };
    scheduler.Start(Ticker("a", 3));
    scheduler.Start(failing());
    scheduler.Start(Ticker("b", 3));
    EXPECT_NO_THROW(Steps(3));
    // The entry "~failing" sits between a@1 and b@1: the frame is unwound during the failing
    // task's own turn, and the Step carries on with the next task.
    EXPECT_EQ(trace, (Trace{"a@0", "b@0", "a@1", "~failing", "b@1", "a@2", "b@2"}));
    EXPECT_NE(log.Text().find("Task ended by an exception: turret jammed"), std::string::npos) << log.Text();
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, FailuresOutsideAStepAreLoggedOnceAndNeverThrown) {
    struct Case {
        const char* name;
        std::function<void(TaskScheduler&)> run;
        const char* expected;
    };
    auto throwsAtOnce = []() -> Task<> {
        throw std::runtime_error("before any wait");
        // Unreachable, but needed: without a coroutine keyword the lambda would be a plain
        // function that throws at the caller, instead of a task that holds the exception.
        co_return;
    };
    auto throwsNonStandard = []() -> Task<> {
        // An int has no what() to print, so the log must fall back to the text for an unknown
        // type.
        throw 42;
        co_return;
    };
    auto awaitsFailing = [&]() -> Task<> {
        co_await throwsAtOnce();  // not caught: ends the awaiting task as well
        co_return;
    };
    const std::vector<Case> cases = {
        {"started", [&](TaskScheduler& s) { s.Start(throwsAtOnce()); }, "Task ended by an exception: before any wait"},
        {"dropped", [&](TaskScheduler&) { Task<> dropped = throwsAtOnce(); }, "Task ended by an exception: before any wait"},
        {"non-standard", [&](TaskScheduler& s) { s.Start(throwsNonStandard()); }, "Task ended by an exception of an unknown type"},
        {"through an awaiting task", [&](TaskScheduler& s) { s.Start(awaitsFailing()); }, "Task ended by an exception: before any wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tests::LogCapture log;
        TaskScheduler local;
        EXPECT_NO_THROW(c.run(local));
        // Compares the whole text, so a second log line would fail the test as surely as a missing
        // one.
        EXPECT_EQ(log.Text(), std::string(c.expected) + "\n");
        EXPECT_EQ(local.TaskCount(), 0u);
    }
}

// --- Cancellation -------------------------------------------------------------------------------

TEST_F(TaskTest, CancellingATokenDestroysTheTaskAtTheNextStepWithoutResumingIt) {
    CancellationSource source;
    scheduler.Start(Guarded("g"), source.Token());
    // Cancelling marks the token but does not touch the frame. The next Step destroys the task
    // even though its NextFrame wait would have been over by then.
    source.Cancel();
    EXPECT_EQ(trace, (Trace{"g waits"}));  // still alive until the scheduler steps
    Step();
    EXPECT_EQ(trace, (Trace{"g waits", "~g"}));
    EXPECT_EQ(scheduler.TaskCount(), 0u);
    Steps(2);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TaskTest, ATaskStartedWithACancelledTokenIsNeverResumed) {
    CancellationSource source;
    source.Cancel();
    // Guarded runs to its first wait before Start sees the token, which is why "g waits" is still
    // recorded.
    scheduler.Start(Guarded("g"), source.Token());
    Step();
    EXPECT_EQ(trace, (Trace{"g waits", "~g"}));
}

TEST_F(TaskTest, CancellationFreesEveryFrameOfAChainInnermostFirst) {
    CancellationSource source;
    auto inner = [this]() -> Task<int> {
        Marker marker{trace, "inner"};
        // Far longer than the two Steps of 0.25, so the wait can end only through cancellation.
        co_await Delay(10.0f);
        Note("inner resumed");
        co_return 1;
    };
    auto outer = [&]() -> Task<> {
        Marker marker{trace, "outer"};
        co_await inner();
        Note("outer resumed");
    };
    scheduler.Start(outer(), source.Token());
    Step();
    source.Cancel();
    Step();
    EXPECT_EQ(trace, (Trace{"~inner", "~outer"}));
}

TEST_F(TaskTest, ATaskCancelledByAnEarlierTaskInTheSameStepIsNotResumed) {
    CancellationSource source;
    auto canceller = [&]() -> Task<> {
        co_await NextFrame();
        source.Cancel();
    };
    // The start order matters: the canceller resumes first in Step 1, so the victim's token is
    // cancelled before its turn comes. Started the other way round, the victim would already have
    // resumed.
    scheduler.Start(canceller());
    scheduler.Start(Guarded("victim"), source.Token());  // its wait is over in the same Step
    Step();
    EXPECT_EQ(trace, (Trace{"victim waits", "~victim"}));
}

TEST_F(TaskTest, AWaitWithItsOwnTokenReportsWhetherItWasSatisfiedOrCancelled) {
    struct Outcome {
        // Empty while the wait is still pending. An empty optional does not equal false, so a wait
        // that has not ended fails the checks below.
        std::optional<bool> satisfied;
        int atFrame = -1;
    };
    CancellationSource request;
    bool free = false;
    Outcome condition, delay, signal, already;
    TaskSignal never;
    // The token goes to the wait, not to Start. Cancelling it therefore makes the co_await return
    // false and the task continues, whereas a token given to Start destroys the task. The kinds
    // are 0 for a condition, 1 for a real delay and 2 for a signal.
    auto wait = [&](Outcome& outcome, int kind, CancellationToken token) -> Task<> {
        bool result = false;
        if (kind == 0) result = co_await WaitUntil([&] { return free; }, token);
        else if (kind == 1) result = co_await RealDelay(5.0f, token);
        else result = co_await WaitFor(never, token);
        outcome = {result, frame};
    };
    scheduler.Start(wait(condition, 0, request.Token()));
    scheduler.Start(wait(delay, 1, request.Token()));
    scheduler.Start(wait(signal, 2, request.Token()));
    Step();
    request.Cancel();
    scheduler.Start(wait(already, 0, request.Token()));
    Step();
    EXPECT_EQ(condition.satisfied, false);
    EXPECT_EQ(condition.atFrame, 2);
    EXPECT_EQ(delay.satisfied, false);
    EXPECT_EQ(signal.satisfied, false);
    EXPECT_EQ(already.satisfied, false);
    EXPECT_EQ(already.atFrame, 1);  // a cancelled token ends the wait at once

    Outcome met;
    free = true;
    scheduler.Start(wait(met, 0, CancellationSource().Token()));
    // The condition holds at the co_await, so the result is there without a Step.
    EXPECT_EQ(met.satisfied, true);
}

// A pool handing out objects: a request waits up to 5 s of real time for a free one, and stops
// when its requester cancels.
TEST_F(TaskTest, PoolRequestWaitsForAFreeObjectUntilItTimesOutOrIsCancelled) {
    enum class Result { None, Got, TimedOut, Cancelled };
    struct Case {
        const char* name;
        int freeBeforeStep;    // 0: never
        int cancelBeforeStep;  // 0: never
        Result expected;
        int expectedStep;
    };
    const Case cases[] = {
        {"freed in time", 3, 0, Result::Got, 3},
        {"never freed", 0, 0, Result::TimedOut, 4},
        {"freed as time runs out", 4, 0, Result::Got, 4},
        {"cancelled", 0, 2, Result::Cancelled, 2},
        {"freed as it was cancelled", 3, 3, Result::Cancelled, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskScheduler pool;
        CancellationSource requester;
        int freeObjects = 0;
        Result result = Result::None;
        int step = 0;
        int resultStep = 0;
        auto request = [&]() -> Task<> {
            // The deadline is fixed when the request is made, at real time 0. With 1.25 s per
            // Step, time reaches 5.0 exactly at Step 4.
            const double giveUpAt = pool.RealTime() + 5.0;
            // One condition covers both a free object and the deadline, so being satisfied does
            // not say which of the two it was. A false result means the token was cancelled.
            const bool waited = co_await WaitUntil(
                [&] { return freeObjects > 0 || pool.RealTime() >= giveUpAt; }, requester.Token());
            // The order settles ties. Cancellation wins over an object freed before the same Step,
            // as in the last case, and a free object wins over the deadline, so one freed before
            // Step 4 counts as Got.
            result = !waited ? Result::Cancelled : freeObjects > 0 ? Result::Got : Result::TimedOut;
            resultStep = step;
        };
        pool.Start(request());
        // The request reads this loop variable by reference to record its Step. Six Steps go past
        // the latest expected result, at Step 4.
        for (step = 1; step <= 6; ++step) {
            if (step == c.freeBeforeStep) freeObjects = 1;
            if (step == c.cancelBeforeStep) requester.Cancel();
            SceneTime time;
            time.DeltaTime = 0.0f;  // paused: the request's real-time limit runs on regardless
            time.UnscaledDeltaTime = 1.25f;
            pool.Step(time);
        }
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(resultStep, c.expectedStep);
    }
}

// --- Scopes -------------------------------------------------------------------------------------

TEST_F(TaskTest, DestroyingAScopeDestroysItsTasksAtOnceAndNoOthers) {
    TaskScope other(scheduler);
    other.Start(Ticker("other", 3));
    {
        TaskScope scope(scheduler);
        scope.Start(Guarded("a"));
        scope.Start(Guarded("b"));
        EXPECT_EQ(scheduler.TaskCount(), 3u);
    }
    // Leaving the block destroyed both tasks, in the order they were started, without waiting for
    // a Step. The task of the other scope is untouched.
    EXPECT_EQ(trace, (Trace{"other@0", "a waits", "b waits", "~a", "~b"}));
    EXPECT_EQ(scheduler.TaskCount(), 1u);
    Steps(3);
    EXPECT_EQ(trace, (Trace{"other@0", "a waits", "b waits", "~a", "~b", "other@1", "other@2"}));
}

TEST_F(TaskTest, ScopeCancelledDuringAStepSparesNoneOfItsLaterTasks) {
    TaskScope scope(scheduler);
    auto canceller = [&]() -> Task<> {
        co_await NextFrame();
        scope.Cancel();
        Note("cancelled");
    };
    scheduler.Start(canceller());
    scope.Start(Guarded("victim"));
    Step();
    // "~victim" comes before "cancelled", so the victim is destroyed inside Cancel, even though
    // its wait was over in this very Step.
    EXPECT_EQ(trace, (Trace{"victim waits", "~victim", "cancelled"}));
}

TEST_F(TaskTest, ATaskThatCancelsItsOwnScopeRunsToItsNextWaitAndIsDestroyedThere) {
    TaskScope scope(scheduler);
    auto selfCancelling = [&]() -> Task<> {
        Marker marker{trace, "self"};
        co_await NextFrame();
        // The sibling is destroyed inside this call, but the calling task is still running and its
        // frame must stay valid. It goes on to its next co_await, and its marker is released in
        // Step 2 without a resumption.
        scope.Cancel();
        Note("still running");
        co_await NextFrame();
        Note("resumed after cancel");
    };
    scope.Start(selfCancelling());
    scope.Start(Guarded("sibling"));
    Step();
    EXPECT_EQ(trace, (Trace{"sibling waits", "~sibling", "still running"}));
    Step();
    EXPECT_EQ(trace, (Trace{"sibling waits", "~sibling", "still running", "~self"}));
    EXPECT_EQ(scheduler.TaskCount(), 0u);
}

TEST_F(TaskTest, ATaskStartedOnACancelledScopeIsNeverResumed) {
    TaskScope scope(scheduler);
    scope.Cancel();
    scope.Start(Guarded("late"));
    Step();
    EXPECT_EQ(trace, (Trace{"late waits", "~late"}));
}

TEST_F(TaskTest, DestroyingTheSchedulerDestroysTheTasksStillAlive) {
    auto local = std::make_unique<TaskScheduler>();
    local->Start(Guarded("first"));
    local->Start(Guarded("second"));
    // Destroyed in mid-test so that the trace can be checked afterwards. Tasks are released in the
    // order they were started, without resuming.
    local.reset();
    EXPECT_EQ(trace, (Trace{"first waits", "second waits", "~first", "~second"}));
}

// --- Order --------------------------------------------------------------------------------------

TEST_F(TaskTest, ResumesInOrderOfSuspensionAndLeavesNewTasksForTheNextStep) {
    auto spawner = [this]() -> Task<> {
        Note(AtFrame("s"));
        co_await NextFrame();
        Note(AtFrame("s"));
        scheduler.Start(Ticker("new", 2));  // suspends before the spawner does
        co_await NextFrame();
        Note(AtFrame("s"));
    };
    scheduler.Start(spawner());
    scheduler.Start(Ticker("a", 3));
    scheduler.Start(Ticker("b", 3));
    Steps(3);
    // A task's place in a Step follows from when it last suspended. In Step 1 the new ticker
    // suspends while the spawner is still running, so in Step 2 it comes before the spawner, and a
    // and b keep their places behind both.
    EXPECT_EQ(trace, (Trace{"s@0", "a@0", "b@0",                //
                            "s@1", "new@1", "a@1", "b@1",       // started here, not resumed here
                            "new@2", "s@2", "a@2", "b@2"}));
}

// --- Signals ------------------------------------------------------------------------------------

TEST_F(TaskTest, SignalResumesItsWaitersInOrderAtTheNextStep) {
    // Held in an optional so that the setter's own handle can be destroyed while the waiters are
    // still suspended.
    std::optional<TaskSignal> loaded(std::in_place);
    // The signal is taken by value, giving the waiter its own handle in its frame. Copies share
    // one state: setting the original wakes the holders of copies, and a copy still reads as set
    // after the original is gone.
    auto waiter = [this](std::string name, TaskSignal signal) -> Task<> {
        co_await WaitFor(signal);
        Note(AtFrame(name));
    };
    scheduler.Start(waiter("hud", *loaded));
    scheduler.Start(waiter("music", *loaded));
    Steps(2);
    EXPECT_TRUE(trace.empty());

    loaded->Set();
    const TaskSignal kept = *loaded;
    loaded.reset();  // the setter letting go does not strand the waiters
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_EQ(trace, (Trace{"hud@3", "music@3"}));

    scheduler.Start(waiter("late", kept));  // already set: no wait at all
    EXPECT_EQ(trace, (Trace{"hud@3", "music@3", "late@3"}));
}

TEST_F(TaskTest, SignalSetByATaskDuringAStepResumesWaitersAtTheNextStep) {
    TaskSignal signal;
    auto loader = [&]() -> Task<> {
        co_await NextFrame();
        signal.Set();
        Note(AtFrame("set"));
    };
    auto waiter = [&]() -> Task<> {
        co_await WaitFor(signal);
        Note(AtFrame("woke"));
    };
    scheduler.Start(loader());
    scheduler.Start(waiter());
    Steps(3);
    // The waiter comes after the loader in the order, yet it does not wake in Step 1: a signal set
    // during a Step takes effect at the next one, as with a WaitUntil condition.
    EXPECT_EQ(trace, (Trace{"set@1", "woke@2"}));
}

}  // namespace
