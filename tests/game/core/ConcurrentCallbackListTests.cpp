/*
 * Checks a callback list that is changed from several threads and from inside its own callbacks.
 * Remove finds an entry by equality, and Invoke runs over the list as it stood when the call
 * began. The tests read the outcome from a counter or a log string that the callbacks fill.
 */
#include "game/core/ConcurrentCallbackList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Velmora::EventBuses::ConcurrentCallbackList;
using Callback = ConcurrentCallbackList<int>::Callback;

TEST(ConcurrentCallbackList, SubscriptionsFromManyThreadsAtOnceAreAllKept) {
    ConcurrentCallbackList<int> list;
    std::atomic<int> calls{0};
    constexpr int Threads = 8, PerThread = 200;
    std::vector<std::vector<Callback>> callbacks(Threads);
    // Built before the threads start and kept, since the same callbacks are needed again for the
    // removal.
    for (auto& mine : callbacks)
        for (int i = 0; i < PerThread; ++i) mine.push_back(Callback::FromCallable([&calls](int) { ++calls; }));

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&list, &callbacks, t] {
            for (const Callback& callback : callbacks[size_t(t)]) list.Add(callback);
        });
    // Joined before Invoke, so that the count covers finished additions: 8 * 200 = 1600.
    for (std::thread& thread : threads) thread.join();
    list.Invoke(0);
    EXPECT_EQ(calls.load(), Threads * PerThread);

    // Half of them leave, again all at once.
    threads.clear();
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&list, &callbacks, t] {
            // Takes the even indices, 100 of the 200 per thread, which leaves 800 callbacks.
            for (int i = 0; i < PerThread; i += 2) list.Remove(callbacks[size_t(t)][size_t(i)]);
        });
    for (std::thread& thread : threads) thread.join();
    calls = 0;
    list.Invoke(0);
    EXPECT_EQ(calls.load(), Threads * PerThread / 2);
}

TEST(ConcurrentCallbackList, ACallKeepsTheListItStartedWith) {
    ConcurrentCallbackList<int> list;
    std::string log;
    const Callback b = Callback::FromCallable([&log](int) { log += 'B'; });
    const Callback c = Callback::FromCallable([&log](int) { log += 'C'; });
    // The first call starts with A and B, so B still runs though A has just removed it, and C has
    // to wait. Once A is removed, the second call finds C alone and the log grows from AB to ABC.
    const Callback a = Callback::FromCallable([&](int) {
        log += 'A';
        list.Add(c);
        list.Remove(b);
    });
    EXPECT_TRUE(list.Empty());
    list.Add(a);
    list.Add(b);
    list.Invoke(1);
    EXPECT_EQ(log, "AB");
    list.Remove(a);
    list.Invoke(1);
    EXPECT_EQ(log, "ABC");
    list.Remove(b);  // not there any more: nothing happens
    list.Remove(c);
    EXPECT_TRUE(list.Empty());
}

TEST(ConcurrentCallbackList, RemovingTakesTheLastEqualEntry) {
    ConcurrentCallbackList<int> list;
    std::string log;
    const Callback a = Callback::FromCallable([&log](int v) { log += 'A' + std::to_string(v); });
    const Callback b = Callback::FromCallable([&log](int v) { log += 'B' + std::to_string(v); });
    list.Add(a);
    list.Add(b);
    list.Add(a);
    // Turns A, B, A into A, B. Taking the first A instead would leave B, A and log B3A3.
    list.Remove(a);
    list.Invoke(3);
    EXPECT_EQ(log, "A3B3");
}

}  // namespace
