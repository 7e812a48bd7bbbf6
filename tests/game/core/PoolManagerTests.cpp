/*
 * Drives the pool manager with real scene objects and real coroutines. A factory makes components
 * that count their resets, and a request is a task that writes its outcome into a record the test
 * can read at any moment. A request that need not wait has finished by the time it is asked for; a
 * waiting one moves on when a frame steps the scheduler. Tests therefore alternate between giving
 * copies back or destroying things and running frames, then look at the record, the manager's own
 * state and the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Task.h"
#include "engine/scene/TaskScheduler.h"
#include "engine/scene/TaskScope.h"
#include "game/core/pools/OperationCanceledException.h"
#include "game/core/pools/Pool.h"
#include "game/core/pools/PoolManager.h"
#include "support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Scenes;
using namespace Velmora::Tovu::PoolSystem;

// Counts resets so that a test can tell how often the manager really took a copy in. Being a
// component, it dies with its scene object, so pointers to it must not be used after the frame
// that removes that object.
class PooledCopy final : public Component, public IPoolObject {
public:
    void OnSpawn(const Params&) override {}
    void OnReset(const Params&) override { ++Resets; }
    SceneObject* GetSceneObject() override { return &Owner(); }

    int Resets = 0;
};

class CopyFactory final : public IPoolObjectFactory {
public:
    CopyFactory(SceneRuntime& runtime, Scene& scene) : _runtime(runtime), _scene(scene) {}

    // The object is active before the pool receives it. Made counts over the factory's whole life,
    // so it keeps rising when a pool is set up again.
    IPoolObject* CrateNewObject(const Pool& pool) override {
        SceneObject& object = _runtime.CreateObject(_scene, pool.PoolID + " " + std::to_string(++Made));
        PooledCopy& copy = object.AddComponent<PooledCopy>();
        _runtime.Activate(object);
        return &copy;
    }

    int Made = 0;

private:
    SceneRuntime& _runtime;
    Scene& _scene;
};

// A null Copy alone is ambiguous: the request may still be waiting or may have been refused. Done
// tells these apart, and Cancelled marks a request that ended by exception.
struct Request {
    bool Done = false;
    bool Cancelled = false;
    IPoolObject* Copy = nullptr;
};

// The task keeps references to its arguments, so a pool that can make it wait must be a named
// variable that outlives the wait. Done is set after a result and after a cancellation exception,
// but a task ended through its scope does not get that far.
Task<> AskFor(PoolManager& manager, const Pool& pool, Request& request) {
    try {
        request.Copy = co_await manager.GetObject(pool);
    } catch (const OperationCanceledException&) {
        request.Cancelled = true;
    }
    request.Done = true;
}

// The condition is looked at when the scheduler steps, so raising the trigger takes effect during
// the next frame. The trigger and the victim must both outlive this task.
Task<> CancelWhen(const bool& trigger, TaskScope& victim) {
    co_await WaitUntil([&] { return trigger; });
    victim.Cancel();
}

class PoolTest : public ::testing::Test {
protected:
    // The ID is fixed, so all pools made here name the same entry in the manager. The default
    // maximum of 0 means no limit.
    static Pool MakePool(int32_t initial, OnPoolBusyAction busy, int32_t extend = 1, int32_t max = 0) {
        Pool pool;
        pool.PoolID = "Sparks";
        pool.InitialPoolSize = initial;
        pool.onPoolBusy = busy;
        pool.ExtendSize = extend;
        pool.MaxSize = max;
        return pool;
    }

    // Records are held by pointer, so the returned reference stays valid when later requests make
    // the vector grow. A scope is passed when the test wants to end that one request early.
    Request& Ask(const Pool& pool, TaskScope* scope = nullptr) {
        requests.push_back(std::make_unique<Request>());
        Request& request = *requests.back();
        if (scope) scope->Start(AskFor(manager, pool, request));
        else scheduler.Start(AskFor(manager, pool, request));
        return request;
    }
    // Takes every free copy, so the next request finds the pool empty.
    std::vector<IPoolObject*> Drain(const Pool& pool) {
        // Works because a request finishes at once while a free copy is left; otherwise the count
        // would not fall and the loop would not end.
        std::vector<IPoolObject*> taken;
        while (FreeCount(pool) > 0) taken.push_back(Ask(pool).Copy);
        return taken;
    }
    // Time is set first because the scheduler step reads it. The end of the frame comes last and
    // carries out the destructions requested before it.
    void Frame(float unscaled = 1.0f / 30.0f) {
        runtime.BeginFrame(unscaled);
        runtime.Update();
        scheduler.Step(runtime.Time());
        runtime.EndOfFrame();
    }
    // The pool must be set up and not yet destroyed, since the lookup gives null otherwise.
    size_t FreeCount(const Pool& pool) const { return manager.FindPool(pool.PoolID)->poolQueue.size(); }
    static PooledCopy& AsCopy(IPoolObject* copy) { return *dynamic_cast<PooledCopy*>(copy); }

    // Members are built from top to bottom, and each of scene, factory and manager needs the ones
    // above it.
    SceneRuntime runtime;
    Scene& scene = runtime.CreateScene("Test");
    CopyFactory factory{runtime, scene};
    PoolManager manager{factory};
    std::vector<std::unique_ptr<Request>> requests;
    TaskScheduler scheduler;  // last, so its tasks go before what they refer to
};

TEST_F(PoolTest, InitialCopiesAreMadeResetAndHandedOutBeforeThePoolGrowsByABatch) {
    const Pool pool = MakePool(3, OnPoolBusyAction::DynamicExtend, 2);
    manager.InitializePool(pool, {});
    ASSERT_EQ(factory.Made, 3);

    std::vector<IPoolObject*> copies;
    for (int i = 0; i < 3; ++i) {
        const Request& request = Ask(pool);
        ASSERT_TRUE(request.Done);
        ASSERT_NE(request.Copy, nullptr);
        EXPECT_EQ(AsCopy(request.Copy).Resets, 1);
        copies.push_back(request.Copy);
    }
    EXPECT_EQ(factory.Made, 3);

    const Request& fourth = Ask(pool);
    ASSERT_TRUE(fourth.Done);
    ASSERT_NE(fourth.Copy, nullptr);
    EXPECT_EQ(AsCopy(fourth.Copy).Resets, 0);  // grown copies skip the reset
    copies.push_back(fourth.Copy);
    const PoolVariables& vars = *manager.FindPool("Sparks");
    // Three initial copies plus a batch of two. The fourth request took one of the new pair, which
    // leaves one free and four handed out.
    EXPECT_EQ(vars.Size, 5);
    EXPECT_EQ(vars.poolQueue.size(), 1u);
    EXPECT_EQ(vars.InUse.size(), 4u);
    for (size_t i = 0; i < copies.size(); ++i)
        for (size_t j = i + 1; j < copies.size(); ++j) EXPECT_NE(copies[i], copies[j]);
}

TEST_F(PoolTest, AnEmptyPoolGrowsOnlyByAWholeBatchWithinItsMaximum) {
    struct Case { int32_t extend, max; bool grows; int32_t sizeAfter; };
    // With a batch of 2 and a maximum of 4, one more copy would fit but 3 + 2 = 5 would not, so
    // nothing is added. A maximum of 0 or less sets no limit. A batch of 0 or less is refused by
    // itself: 3 - 2 would pass a check against 10.
    for (const Case& c : {Case{2, 4, false, 3}, Case{2, 5, true, 5}, Case{2, 0, true, 5}, Case{2, -1, true, 5},
                          Case{0, 0, false, 3}, Case{-2, 0, false, 3}, Case{-2, 10, false, 3}}) {
        SCOPED_TRACE(testing::Message() << "extend " << c.extend << " max " << c.max);
        const Pool pool = MakePool(3, OnPoolBusyAction::DynamicExtend, c.extend, c.max);
        // The same ID is set up again in each round, which puts the size back to 3 whatever the
        // round before did.
        manager.InitializePool(pool, {});
        Drain(pool);

        Tests::LogCapture log;
        const Request& request = Ask(pool);
        EXPECT_TRUE(request.Done);
        EXPECT_EQ(request.Copy != nullptr, c.grows);
        EXPECT_EQ(manager.FindPool("Sparks")->Size, c.sizeAfter);
        if (!c.grows) {
            EXPECT_EQ(log.Lines(), std::vector<std::string>{"Pool Sparks can't expand any more size : 3 / max : " +
                                                            std::to_string(c.max)});
        }
    }
}

TEST_F(PoolTest, RequestsThatGetNothingSayWhy) {
    Tests::LogCapture log;
    // No pool has been set up yet, so the ID is unknown. Like the empty pool below, this ends in a
    // null copy and a log line, not in an exception.
    const Request& unknown = Ask(MakePool(1, OnPoolBusyAction::None));
    EXPECT_TRUE(unknown.Done);
    EXPECT_EQ(unknown.Copy, nullptr);

    const Pool pool = MakePool(1, OnPoolBusyAction::None);
    manager.InitializePool(pool, {});
    Drain(pool);
    const Request& empty = Ask(pool);
    EXPECT_TRUE(empty.Done);
    EXPECT_EQ(empty.Copy, nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"No pool with the given ID exists.",
                                                     "Pool is Full or Empty !! no set wait or extend"}));
}

TEST_F(PoolTest, AWaitingRequestGetsTheCopyGivenBackOnTheFollowingFrames) {
    const Pool pool = MakePool(1, OnPoolBusyAction::Wait);
    manager.InitializePool(pool, {});
    IPoolObject* only = Drain(pool).front();

    const Request& waiting = Ask(pool);
    // Ten default frames are a third of a second, well short of the time limit, so the request has
    // to be waiting still.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(waiting.Done);

    manager.ResetObject(pool, only, {});
    Frame();
    EXPECT_FALSE(waiting.Done);  // the frame that gave it back runs to its end first
    Frame();
    ASSERT_TRUE(waiting.Done);
    EXPECT_EQ(waiting.Copy, only);
    EXPECT_EQ(manager.FindPool("Sparks")->InUse.size(), 1u);
    EXPECT_EQ(FreeCount(pool), 0u);
}

TEST_F(PoolTest, AWaitingRequestGivesUpAfterFiveSecondsOfRealTime) {
    const Pool pool = MakePool(1, OnPoolBusyAction::Wait);
    manager.InitializePool(pool, {});
    Drain(pool);
    runtime.Time().TimeScale = 0.0f;  // a paused game does not hold the wait open

    const Request& waiting = Ask(pool);
    Frame(0.5f);  // the signal starts raised: this frame only looks at the queue again
    // These nine frames make 4.5 seconds and the next one reaches 5. Halves add up exactly in
    // binary, so the limit falls on that very frame.
    for (int i = 0; i < 9; ++i) Frame(0.5f);
    EXPECT_FALSE(waiting.Done);
    Frame(0.5f);
    ASSERT_TRUE(waiting.Done);
    EXPECT_EQ(waiting.Copy, nullptr);
    // Running out of time is reported as a null copy; cancellation is kept for a pool that goes
    // away.
    EXPECT_FALSE(waiting.Cancelled);
}

TEST_F(PoolTest, EachCopyGivenBackServesOneWaitingRequestInTurn) {
    const Pool pool = MakePool(2, OnPoolBusyAction::Wait);
    manager.InitializePool(pool, {});
    const std::vector<IPoolObject*> copies = Drain(pool);
    const Request& first = Ask(pool);
    const Request& second = Ask(pool);
    Frame();

    manager.ResetObject(pool, copies[0], {});
    for (int i = 0; i < 3; ++i) Frame();
    // Exactly one of the two may be served. The test accepts either, because the order is not part
    // of what it checks.
    EXPECT_TRUE(first.Done != second.Done);
    const Request& served = first.Done ? first : second;
    const Request& still = first.Done ? second : first;
    EXPECT_EQ(served.Copy, copies[0]);

    manager.ResetObject(pool, copies[1], {});
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_TRUE(still.Done);
    EXPECT_EQ(still.Copy, copies[1]);
}

TEST_F(PoolTest, ARequestEndedWhileHoldingTheSignalPassesItOn) {
    const Pool pool = MakePool(1, OnPoolBusyAction::Wait);
    manager.InitializePool(pool, {});
    IPoolObject* only = Drain(pool).front();

    bool trigger = false;
    TaskScope killer(scheduler), firstScope(scheduler), secondScope(scheduler);
    // Started first, so in the frame both wake it resumes before the request it ends.
    killer.Start(CancelWhen(trigger, secondScope));
    const Request& first = Ask(pool, &firstScope);
    // The first request spends the initially raised signal on another look at the queue, so the
    // second one is the longest waiting and takes the next raise.
    const Request& second = Ask(pool, &secondScope);
    // Two frames let both requests use up their early looks at the queue, so they are truly
    // waiting when the copy comes back.
    Frame();
    Frame();

    manager.ResetObject(pool, only, {});
    trigger = true;
    Frame();  // the second request takes the signal, then is ended before it can run on
    // Three frames are a tenth of a second, so the first request can finish here only through the
    // signal and not through the time limit. If the signal were lost with the ended request, the
    // copy would lie free while the first one kept waiting.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(second.Done);
    ASSERT_TRUE(first.Done);
    EXPECT_EQ(first.Copy, only);
}

TEST_F(PoolTest, DestroyingThePoolFailsTheWaitingRequests) {
    const Pool pool = MakePool(1, OnPoolBusyAction::Wait);
    manager.InitializePool(pool, {});
    Drain(pool);
    const Request& waiting = Ask(pool);
    // After two frames the request is past the initially raised signal, so destroying the pool has
    // to wake a real waiter.
    Frame();
    Frame();
    manager.DestroyPool(pool, false);
    Frame();
    ASSERT_TRUE(waiting.Done);
    EXPECT_TRUE(waiting.Cancelled);
    EXPECT_EQ(manager.FindPool("Sparks"), nullptr);
}

TEST_F(PoolTest, ACopyGivenBackTwiceOrWhileFreeIsQueuedOnce) {
    const Pool pool = MakePool(2, OnPoolBusyAction::None);
    manager.InitializePool(pool, {});
    IPoolObject* handed = Ask(pool).Copy;
    // Only looks at the front of the queue; the copy stays free.
    IPoolObject* neverHanded = manager.FindPool("Sparks")->poolQueue.front().Get();

    manager.ResetObject(pool, handed, {});
    manager.ResetObject(pool, handed, {});
    manager.ResetObject(pool, neverHanded, {});
    EXPECT_EQ(FreeCount(pool), 2u);
    EXPECT_EQ(AsCopy(handed).Resets, 2);       // at creation and on its one real return
    EXPECT_EQ(AsCopy(neverHanded).Resets, 1);  // at creation only

    // Two copies serve two requests and the third gets nothing. A copy queued twice would show up
    // as a repeated or a third result.
    const Request& a = Ask(pool);
    const Request& b = Ask(pool);
    const Request& c = Ask(pool);
    EXPECT_NE(a.Copy, b.Copy);
    EXPECT_EQ(c.Copy, nullptr);
}

TEST_F(PoolTest, InitialisingAgainReplacesTheLiveStateAndLeavesTheOldCopiesAlone) {
    manager.InitializePool(MakePool(2, OnPoolBusyAction::None), {});
    IPoolObject* old = Ask(MakePool(2, OnPoolBusyAction::None)).Copy;
    manager.InitializePool(MakePool(3, OnPoolBusyAction::None), {});
    // Destruction takes effect at the end of a frame, so running one shows that the old copies
    // were not merely still awaiting removal. All five objects, two old and three new, remain.
    Frame();
    const PoolVariables& vars = *manager.FindPool("Sparks");
    EXPECT_EQ(vars.Size, 3);
    EXPECT_EQ(vars.poolQueue.size(), 3u);
    EXPECT_TRUE(vars.InUse.empty());
    EXPECT_EQ(factory.Made, 5);
    EXPECT_EQ(scene.Objects().size(), 5u);
    EXPECT_NE(old->GetSceneObject(), nullptr);
}

TEST_F(PoolTest, DestroyingRemovesFreeCopiesAndHandedOutOnesOnlyWhenHard) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "soft");
        const Pool pool = MakePool(3, OnPoolBusyAction::None);
        manager.InitializePool(pool, {});
        // A handle is used because the object may be gone after the frame; it then gives null
        // where a plain pointer would dangle.
        Handle<PooledCopy> handed(&AsCopy(Ask(pool).Copy));
        const size_t before = scene.Objects().size();
        manager.DestroyPool(pool, hard);
        Frame();
        // A soft destroy removes the two free copies, a hard one also the copy handed out.
        // Comparing with the count taken just before keeps the rounds independent.
        EXPECT_EQ(scene.Objects().size(), before - (hard ? 3 : 2));
        EXPECT_EQ(handed.Get() != nullptr, !hard);
        if (hard) continue;

        // Given back after its pool is gone: reset, then destroyed.
        manager.ResetObject(pool, handed.Get(), {});
        EXPECT_EQ(handed->Resets, 2);
        Frame();
        EXPECT_EQ(handed.Get(), nullptr);
    }
}

TEST_F(PoolTest, ACopyGivenBackWhileItsHardDestroyedPoolRemovesItIsNotTouched) {
    const Pool pool = MakePool(2, OnPoolBusyAction::None);
    manager.InitializePool(pool, {});
    // The reference stays usable until the frame below ends, because a destroyed object lasts that
    // long. It is not read after that.
    PooledCopy& handed = AsCopy(Ask(pool).Copy);
    const int resets = handed.Resets;
    manager.DestroyPool(pool, true);
    // Its owner gives it back in the same frame, even after the pool was made again.
    manager.ResetObject(pool, &handed, {});
    EXPECT_EQ(handed.Resets, resets);
    manager.InitializePool(pool, {});
    manager.ResetObject(pool, &handed, {});
    EXPECT_EQ(handed.Resets, resets);
    EXPECT_EQ(FreeCount(pool), 2u) << "a dying copy is never queued for the next request";
    Frame();
    // The new pool holds two copies of its own, so a third request must find nothing. A result
    // there would mean that the dying copy had been queued.
    EXPECT_NE(Ask(pool).Copy, nullptr);
    EXPECT_NE(Ask(pool).Copy, nullptr);
    EXPECT_EQ(Ask(pool).Copy, nullptr);
}

TEST_F(PoolTest, AFreeCopyDestroyedElsewhereIsNeverHandedOut) {
    const Pool pool = MakePool(2, OnPoolBusyAction::None);
    manager.InitializePool(pool, {});
    IPoolObject* doomed = manager.FindPool("Sparks")->poolQueue.front().Get();
    // Goes round the manager, so the queue still has an entry for the dead copy. The next request
    // must skip it and hand out the other one, which leaves nothing for the request after that.
    runtime.Destroy(*doomed->GetSceneObject());
    Frame();

    const Request& a = Ask(pool);
    ASSERT_NE(a.Copy, nullptr);
    EXPECT_NE(a.Copy->GetSceneObject(), nullptr);
    EXPECT_EQ(Ask(pool).Copy, nullptr);
}

}  // namespace
