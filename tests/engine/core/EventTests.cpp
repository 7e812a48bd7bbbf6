/*
 * Checks how an event's handler list behaves: call order and arguments, which of several equal
 * entries a removal takes, changes made from inside a running invoke, and a handler that throws.
 * Most tests fill the event from strings through a helper whose handlers each append their letter
 * to a log, so expected lists read as text. One-shot actions keyed by letter let a chosen handler
 * edit the list or throw in the middle of an invoke.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using Velmora::Core::Event;
using Handler = Event<>::Handler;

// Handlers named by one letter that write their name to a shared log when called, so a test can
// describe a list as a string such as "ABA".
struct Named {
    std::string log;
    std::map<char, Handler> handlers;
    std::map<char, std::function<void()>> actions;  // run once, by the named handler, when set

    // Makes the handler on first use and returns the same one afterwards, so that repeated letters
    // give equal entries. The handlers capture this, so the object must stay in place while an
    // event can still call them.
    const Handler& operator[](char name) {
        auto [it, added] = handlers.try_emplace(name);
        if (added) {
            it->second = Handler::FromCallable([this, name] {
                log += name;
                // Taking the action out of the map before running it makes it fire once, even if
                // it throws, so a second invoke runs with plain handlers.
                if (auto action = actions.extract(name)) action.mapped()();
            });
        }
        return it->second;
    }

    void AddAll(Event<>& event, const std::string& names) {
        for (char name : names) event.Add((*this)[name]);
    }

    std::string InvokeAndRead(const Event<>& event) {
        log.clear();
        event.Invoke();
        return log;
    }
};

TEST(Event, CallsEveryHandlerInOrderWithItsArguments) {
    Event<int, std::string> event;
    std::string log;
    auto append = Event<int, std::string>::Handler::FromCallable(
        [&log](int n, std::string text) { log += std::to_string(n) + text; });
    event.Add(append);
    event.Add(Event<int, std::string>::Handler::FromCallable([&log](int n, std::string) { log += std::to_string(-n); }));
    event.Add(append);

    event.Invoke(7, "x");
    EXPECT_EQ(log, "7x-77x");
    EXPECT_EQ(event.Count(), 3u);
}

// Removing A from ABA leaves AB; taking out the first equal entry would leave BA.
TEST(Event, RemoveTakesOutTheLastEqualEntry) {
    struct Case {
        std::string added;
        std::string removed;
        std::string calledAfter;
    };
    const Case cases[] = {
        {"ABA", "A", "AB"},
        {"ABA", "B", "AA"},
        {"ABA", "AA", "B"},
        {"AB", "C", "AB"},
        {"A", "AA", ""},
        {"", "A", ""},
    };
    for (const Case& c : cases) {
        Event<> event;
        Named named;
        named.AddAll(event, c.added);
        for (char name : c.removed) event.Remove(named[name]);
        EXPECT_EQ(named.InvokeAndRead(event), c.calledAfter) << c.added << " minus " << c.removed;
        EXPECT_EQ(event.Count(), c.calledAfter.size()) << c.added << " minus " << c.removed;
    }
}

// A removal counts at once, even for a handler still to run, while an addition waits for the next
// invoke: when A removes C the first log is AB, when B adds D it is still ABC.
TEST(Event, HandlersMayChangeTheListWhileItIsInvoked) {
    struct Case {
        const char* name;
        char actor;
        std::function<void(Event<>&, Named&)> action;
        std::string firstInvoke;
        std::string secondInvoke;
    };
    const Case cases[] = {
        {"a handler removes itself", 'A', [](Event<>& e, Named& n) { e.Remove(n['A']); }, "ABC", "BC"},
        {"a handler removes one that already ran", 'B', [](Event<>& e, Named& n) { e.Remove(n['A']); }, "ABC", "BC"},
        {"a handler removes one still to run", 'A', [](Event<>& e, Named& n) { e.Remove(n['C']); }, "AB", "AB"},
        {"a handler adds one", 'B', [](Event<>& e, Named& n) { e.Add(n['D']); }, "ABC", "ABCD"},
        {"a handler adds many", 'A',
         [](Event<>& e, Named& n) {
             for (int i = 0; i < 100; ++i) e.Add(n['D']);
         },
         "ABC", "ABC" + std::string(100, 'D')},
        {"a handler removes and re-adds itself", 'A',
         [](Event<>& e, Named& n) {
             e.Remove(n['A']);
             e.Add(n['A']);
         },
         "ABC", "BCA"},
    };
    for (const Case& c : cases) {
        Event<> event;
        Named named;
        named.AddAll(event, "ABC");
        named.actions[c.actor] = [&] { c.action(event, named); };
        EXPECT_EQ(named.InvokeAndRead(event), c.firstInvoke) << c.name;
        EXPECT_EQ(named.InvokeAndRead(event), c.secondInvoke) << c.name;
        EXPECT_EQ(event.Count(), c.secondInvoke.size()) << c.name;
    }
}

TEST(Event, AThrowingHandlerEndsTheInvokeAndLeavesTheListAsItWas) {
    Event<> event;
    Named named;
    named.AddAll(event, "ABC");
    named.actions['B'] = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(named.InvokeAndRead(event), std::runtime_error);
    EXPECT_EQ(named.log, "AB");

    // The list must still accept changes after the throw, and B's action is already used up, so
    // the next log is BC.
    event.Remove(named['A']);
    EXPECT_EQ(named.InvokeAndRead(event), "BC");
}

}  // namespace
