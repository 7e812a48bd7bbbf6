/*
 * Checks the event bus, which keeps one set of bindings per event type and runs their handlers
 * when an event of that type is raised. The tests drive it through Listener, which owns a binding,
 * logs the calls of its handlers and can run extra code inside one of them. The sets outlive a
 * single test, so listeners leave the bus in their destructor. A typical test adds handlers,
 * registers the binding, raises, then compares the log or the received events. The order between
 * bindings is left open, so tests where one binding must act first give both the same action.
 */
#include "game/core/EventBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/EventBinding.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PlayPauseGameEvent.h"
#include "game/events/SkillSelectedEvent.h"

namespace {

using namespace Velmora::EventBuses;
using Velmora::Abstracts::EventBuses::EventArg;
using Velmora::Abstracts::EventBuses::IEvent;
using Velmora::Abstracts::EventBuses::IReferenceEvent;
using Velmora::Core::InvalidOperationException;
using Velmora::Enums::GameStateType;

// Two reference events of the same layout, to show that layout does not make types share a set.
struct GoldShown : IReferenceEvent {
    int Gold = 0;
};
struct GoldSpent : IReferenceEvent {
    int Gold = 0;
};
// No listener here is made for this type, so its set is empty whatever tests ran before.
struct NeverRegisteredEvent : IEvent {};

// The typename requirement turns an unmet constraint of EventBus into false, so that the rejection
// of int can be asserted instead of breaking the build.
template <class T>
concept BusAccepts = requires { typename EventBus<T>; };
static_assert(BusAccepts<LevelUpEvent> && BusAccepts<GoldShown>);
static_assert(!BusAccepts<int>, "only IEvent types travel on the bus");

// A subscriber shaped like the game's owners: it keeps one binding for its whole life, handles the
// event with member functions and makes a fresh delegate whenever it adds or removes one. It
// deregisters on destruction so that a failing test cannot leave a dangling binding on the bus.
template <class T>
class Listener {
public:
    using Binding = EventBinding<T>;

    Listener(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    // The delegates are bound to this object's address, so a copied listener would hold a binding
    // whose handlers still point at the original.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    // This also runs for bindings that were never registered or have already left, so Deregister
    // has to accept those without effect.
    ~Listener() { EventBus<T>::Deregister(binding); }

    // The delegate is new on each call but equal to earlier ones for the same object and method,
    // which lets Remove find a handler without a stored copy.
    typename Binding::WithArgsHandler WithArgs() {
        return Binding::WithArgsHandler::template From<&Listener::OnEvent>(this);
    }
    typename Binding::WithoutArgsHandler WithoutArgs() {
        return Binding::WithoutArgsHandler::template From<&Listener::OnEventWithoutArgs>(this);
    }

    // The usual activation: both kinds of handler, then the registration.
    void Subscribe() {
        binding.Add(WithArgs());
        binding.Add(WithoutArgs());
        EventBus<T>::Register(binding);
    }

    Binding binding;
    std::vector<EventArg<T>> received;
    int withoutArgsCalls = 0;
    std::function<void(EventArg<T>&)> onEvent;  // runs inside the event-taking handler when set

private:
    // The order matters to the tests: the name is logged first, so a throwing onEvent leaves a log
    // entry but nothing in received. The parameter is taken by value, so onEvent changes this
    // handler's own copy; for a reference event that copy is a pointer to the shared object.
    void OnEvent(EventArg<T> event) {
        _log.push_back(_name);
        if (onEvent) onEvent(event);
        received.push_back(event);
    }
    void OnEventWithoutArgs() {
        _log.push_back(_name + "()");
        ++withoutArgsCalls;
    }

    std::vector<std::string>& _log;
    std::string _name;
};

// The first pair of braces initialises the event's base; level and state follow.
LevelUpEvent LevelUp(int level) { return LevelUpEvent{{}, level, GameStateType::Pause}; }

TEST(EventBus, RaisingATypeNobodyRegisteredCallsNothing) {
    EXPECT_NO_THROW(EventBus<NeverRegisteredEvent>::Raise({}));
}

// A row is a sequence of calls and the number of handler calls per raise it must lead to.
// Registering twice counts as once, so a single Deregister afterwards brings the number to 0, not
// 1.
TEST(EventBus, ABindingIsInTheSetAtMostOnce) {
    enum Op { Register, Deregister };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        int callsPerRaise;
    };
    const Case cases[] = {
        {"registered once", {Register}, 1},
        {"registered twice", {Register, Register}, 1},
        {"registered twice, deregistered once", {Register, Register, Deregister}, 0},
        {"deregistered without being registered", {Deregister}, 0},
        {"registered again after a deregistration", {Register, Deregister, Register}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Listener<LevelUpEvent> listener(log, "a");
        listener.binding.Add(listener.WithArgs());
        for (Op op : c.ops) {
            if (op == Register) EventBus<LevelUpEvent>::Register(listener.binding);
            else EventBus<LevelUpEvent>::Deregister(listener.binding);
        }
        // Raised twice to show that a raise does not use up the registration, hence the factor 2
        // below.
        EventBus<LevelUpEvent>::Raise(LevelUp(1));
        EventBus<LevelUpEvent>::Raise(LevelUp(2));
        EXPECT_EQ(listener.received.size(), 2u * c.callsPerRaise) << c.name;
    }
}

TEST(EventBus, ABindingWithoutHandlersMayBeRegistered) {
    std::vector<std::string> log;
    Listener<LevelUpEvent> empty(log, "empty");
    Listener<LevelUpEvent> full(log, "full");
    EventBus<LevelUpEvent>::Register(empty.binding);
    full.Subscribe();

    // The empty binding must neither stop the raise nor leave a trace in the log.
    EventBus<LevelUpEvent>::Raise(LevelUp(3));
    EXPECT_EQ(log, (std::vector<std::string>{"full", "full()"}));
}

TEST(EventBus, EachBindingRunsItsEventHandlersThenItsArgumentlessOnesBeforeTheNext) {
    std::vector<std::string> log;
    Listener<LevelUpEvent> a(log, "a");
    Listener<LevelUpEvent> b(log, "b");
    a.Subscribe();
    b.Subscribe();

    EventBus<LevelUpEvent>::Raise(LevelUp(4));
    EventBus<LevelUpEvent>::Raise(LevelUp(5));

    // The order of the bindings is the bus's own, so check the pattern, not the names.
    ASSERT_EQ(log.size(), 8u);
    // One raise fills four slots: first, first(), second, second(). For raise = 1 these are log[4]
    // to log[7].
    for (std::size_t raise = 0; raise < 2; ++raise) {
        const std::string first = log[raise * 4];
        const std::string second = log[raise * 4 + 2];
        EXPECT_NE(first, second);
        EXPECT_EQ(log[raise * 4 + 1], first + "()");
        EXPECT_EQ(log[raise * 4 + 3], second + "()");
    }
    ASSERT_EQ(a.received.size(), 2u);
    EXPECT_EQ(a.received[0].Level, 4);
    EXPECT_EQ(a.received[1].Level, 5);
    EXPECT_EQ(a.received[1].GameState, GameStateType::Pause);
}

// The delegates used for removal are made anew, like the game's owners make them when disabled.
TEST(EventBus, RemoveWithAnEqualHandlerUndoesOneAdd) {
    struct Case {
        const char* name;
        int adds;
        int removes;
        int removesOfAnotherListener;
        int callsPerRaise;
    };
    // Handlers inside a binding form a list, unlike the bindings on the bus: an equal handler
    // added twice runs twice, and one Remove takes away one of the two. Removing more than was
    // added stops at zero.
    const Case cases[] = {
        {"added twice", 2, 0, 0, 2},
        {"added twice, removed once", 2, 1, 0, 1},
        {"added twice, removed twice", 2, 2, 0, 0},
        {"added once, removed twice", 1, 2, 0, 0},
        {"removed without being added", 0, 1, 0, 0},
        {"another listener's handler removed", 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Listener<LevelUpEvent> listener(log, "a");
        Listener<LevelUpEvent> other(log, "other");
        for (int i = 0; i < c.adds; ++i) {
            listener.binding.Add(listener.WithArgs());
            listener.binding.Add(listener.WithoutArgs());
        }
        for (int i = 0; i < c.removes; ++i) {
            listener.binding.Remove(listener.WithArgs());
            listener.binding.Remove(listener.WithoutArgs());
        }
        // These delegates name the same member functions on another object. They must not match,
        // so equality has to cover the object as well as the method.
        for (int i = 0; i < c.removesOfAnotherListener; ++i) {
            listener.binding.Remove(other.WithArgs());
            listener.binding.Remove(other.WithoutArgs());
        }
        EventBus<LevelUpEvent>::Register(listener.binding);
        EventBus<LevelUpEvent>::Raise(LevelUp(1));
        EXPECT_EQ(static_cast<int>(listener.received.size()), c.callsPerRaise) << c.name;
        EXPECT_EQ(listener.withoutArgsCalls, c.callsPerRaise) << c.name;
    }
}

// Five types with one listener each. After a raise the log must hold the two entries of the
// matching listener and nothing from the other four.
TEST(EventBus, EventTypesNeverShareASet) {
    std::vector<std::string> log;
    Listener<LevelUpEvent> levelUp(log, "levelUp");
    Listener<SkillSelectedEvent> skillSelected(log, "skillSelected");
    Listener<PlayPauseGameEvent> playPause(log, "playPause");
    Listener<GoldShown> shown(log, "shown");
    Listener<GoldSpent> spent(log, "spent");
    levelUp.Subscribe();
    skillSelected.Subscribe();
    playPause.Subscribe();
    shown.Subscribe();
    spent.Subscribe();

    // Value events are passed to Raise as they are, reference events through a shared_ptr.
    const std::pair<std::function<void()>, std::string> raises[] = {
        {[] { EventBus<LevelUpEvent>::Raise(LevelUp(2)); }, "levelUp"},
        {[] { EventBus<SkillSelectedEvent>::Raise(SkillSelectedEvent{{}, GameStateType::Play}); }, "skillSelected"},
        {[] { EventBus<PlayPauseGameEvent>::Raise(PlayPauseGameEvent{{}, GameStateType::Play}); }, "playPause"},
        {[] { EventBus<GoldShown>::Raise(std::make_shared<GoldShown>()); }, "shown"},
        {[] { EventBus<GoldSpent>::Raise(std::make_shared<GoldSpent>()); }, "spent"},
    };
    for (const auto& [raise, only] : raises) {
        log.clear();
        raise();
        EXPECT_EQ(log, (std::vector<std::string>{only, only + "()"}));
    }
}

TEST(EventBus, EveryHandlerGetsItsOwnCopyOfAValueEvent) {
    std::vector<std::string> log;
    Listener<LevelUpEvent> a(log, "a");
    Listener<LevelUpEvent> b(log, "b");
    a.binding.Add(a.WithArgs());
    a.binding.Add(a.WithArgs());
    b.binding.Add(b.WithArgs());
    EventBus<LevelUpEvent>::Register(a.binding);
    EventBus<LevelUpEvent>::Register(b.binding);
    // Each handler records what reached it, then spoils its copy for whoever comes next.
    std::vector<LevelUpEvent> seen;
    // Both listeners use this function, so seen collects three events: two from a, which holds the
    // handler twice, and one from b. If the handlers shared a copy, the second entry would already
    // show Level -1.
    a.onEvent = b.onEvent = [&seen](LevelUpEvent& event) {
        seen.push_back(event);
        event.Level = -1;
        event.GameState = GameStateType::End;
    };
    const LevelUpEvent raised = LevelUp(6);
    EventBus<LevelUpEvent>::Raise(raised);

    ASSERT_EQ(seen.size(), 3u);
    for (const LevelUpEvent& event : seen) {
        EXPECT_EQ(event.Level, 6);
        EXPECT_EQ(event.GameState, GameStateType::Pause);
    }
    EXPECT_EQ(raised.Level, 6);
}

TEST(EventBus, AReferenceEventIsOneObjectHandedToEveryHandler) {
    std::vector<std::string> log;
    Listener<GoldShown> a(log, "a");
    Listener<GoldShown> b(log, "b");
    a.Subscribe();
    b.Subscribe();
    a.onEvent = b.onEvent = [](std::shared_ptr<GoldShown>& event) { event->Gold += 10; };

    const auto event = std::make_shared<GoldShown>();
    EventBus<GoldShown>::Raise(event);

    // The event-taking handler of each listener adds 10, so 0 + 10 + 10 = 20; the argumentless
    // handlers do not run onEvent. Had the object been copied, the caller would still see 0.
    EXPECT_EQ(event->Gold, 20);
    ASSERT_EQ(a.received.size(), 1u);
    ASSERT_EQ(b.received.size(), 1u);
    // Compares pointers, so equality means the same object and not merely equal contents.
    EXPECT_EQ(a.received[0], event);
    EXPECT_EQ(b.received[0], event);
}

TEST(EventBus, AThrowingHandlerEndsTheRaise) {
    std::vector<std::string> log;
    Listener<LevelUpEvent> a(log, "a");
    Listener<LevelUpEvent> b(log, "b");
    a.Subscribe();
    b.Subscribe();
    bool failing = true;
    // Set on both listeners because either may be visited first; whichever it is throws.
    a.onEvent = b.onEvent = [&](LevelUpEvent&) {
        if (failing) throw std::runtime_error("handler failed");
    };

    EXPECT_THROW(EventBus<LevelUpEvent>::Raise(LevelUp(1)), std::runtime_error);
    // OnEvent logs the name before it calls onEvent, which accounts for the one entry.
    EXPECT_EQ(log.size(), 1u) << "neither the rest of the binding nor the other binding may run";

    failing = false;
    log.clear();
    // A failed raise must not block later ones: 2 bindings * 2 handlers = 4 entries.
    EventBus<LevelUpEvent>::Raise(LevelUp(2));
    EXPECT_EQ(log.size(), 4u);
}

// A change to the set from inside a handler takes effect, but the running raise then throws once
// the current binding is done. Calls that leave the set as it was, or that touch the set of
// another type, let the raise go on. The second raise of each row shows which bindings the set
// holds afterwards.
TEST(EventBus, ChangingTheSetOfTheRaisedTypeFromAHandlerFailsTheRaise) {
    // The listeners as seen from the running handler: self is the one being visited, other the
    // second registered one, fresh has a handler but no registration, and otherType listens to a
    // different event.
    struct Bindings {
        Listener<LevelUpEvent>& self;
        Listener<LevelUpEvent>& other;
        Listener<LevelUpEvent>& fresh;
        Listener<SkillSelectedEvent>& otherType;
    };
    struct Case {
        const char* name;
        std::function<void(Bindings)> action;
        bool fails;
        // Bindings reached by the second raise: 2 from the start, plus 1 when fresh joins or minus
        // 1 when one leaves.
        std::size_t bindingsCalledAfter;
    };
    const Case cases[] = {
        {"registers a new binding", [](Bindings b) { EventBus<LevelUpEvent>::Register(b.fresh.binding); }, true, 3},
        {"deregisters its own binding", [](Bindings b) { EventBus<LevelUpEvent>::Deregister(b.self.binding); }, true, 1},
        {"deregisters the other binding", [](Bindings b) { EventBus<LevelUpEvent>::Deregister(b.other.binding); },
         true, 1},
        {"registers its own binding again", [](Bindings b) { EventBus<LevelUpEvent>::Register(b.self.binding); },
         false, 2},
        {"deregisters a binding that is not registered",
         [](Bindings b) { EventBus<LevelUpEvent>::Deregister(b.fresh.binding); }, false, 2},
        {"changes the set of another event type",
         [](Bindings b) {
             // Ends registered, so when the second listener repeats the action, its Deregister
             // still changes the other set.
             EventBus<SkillSelectedEvent>::Register(b.otherType.binding);
             EventBus<SkillSelectedEvent>::Deregister(b.otherType.binding);
             EventBus<SkillSelectedEvent>::Register(b.otherType.binding);
         },
         false, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        Listener<LevelUpEvent> first(log, "first");
        Listener<LevelUpEvent> second(log, "second");
        Listener<LevelUpEvent> fresh(log, "fresh");
        Listener<SkillSelectedEvent> otherType(log, "otherType");
        first.Subscribe();
        second.Subscribe();
        // Gets a handler but no registration, so it counts in the second raise only if the row's
        // action has registered it.
        fresh.binding.Add(fresh.WithArgs());
        bool acting = true;
        // Both listeners carry the action, with self and other swapped, because the order of the
        // visits is up to the bus.
        first.onEvent = [&](LevelUpEvent&) {
            if (acting) c.action({first, second, fresh, otherType});
        };
        second.onEvent = [&](LevelUpEvent&) {
            if (acting) c.action({second, first, fresh, otherType});
        };

        if (c.fails) {
            EXPECT_THROW(EventBus<LevelUpEvent>::Raise(LevelUp(1)), InvalidOperationException) << c.name;
            // The change is made in the event-taking handler, yet the argumentless one of that
            // binding still runs, even when the binding has just deregistered itself. The
            // exception comes before the next binding is called, so both totals are 1.
            EXPECT_EQ(first.received.size() + second.received.size(), 1u) << c.name;
            EXPECT_EQ(first.withoutArgsCalls + second.withoutArgsCalls, 1)
                << c.name << ": the binding being visited finishes";
        } else {
            EXPECT_NO_THROW(EventBus<LevelUpEvent>::Raise(LevelUp(1))) << c.name;
            EXPECT_EQ(first.received.size() + second.received.size(), 2u) << c.name;
        }

        // Switched off so that the second raise merely observes the set the action left behind.
        // The counts are compared as a difference because received still holds the events of the
        // first raise.
        acting = false;
        const std::size_t before = first.received.size() + second.received.size() + fresh.received.size();
        EventBus<LevelUpEvent>::Raise(LevelUp(2));
        const std::size_t after = first.received.size() + second.received.size() + fresh.received.size();
        EXPECT_EQ(after - before, c.bindingsCalledAfter) << c.name << ": the change stays";
    }
}

// A nested raise does not change a set, so the outer raise may go on after it, even for the same
// event type. The outer and the nested raise reach a and b once each, which makes two events per
// listener, and those four handler runs raise one skill event apiece.
TEST(EventBus, HandlersMayRaiseEventsWhileARaiseRuns) {
    std::vector<std::string> log;
    Listener<LevelUpEvent> a(log, "a");
    Listener<LevelUpEvent> b(log, "b");
    Listener<SkillSelectedEvent> skill(log, "skill");
    a.Subscribe();
    b.Subscribe();
    skill.Subscribe();
    bool reraise = true;
    a.onEvent = b.onEvent = [&](LevelUpEvent& event) {
        EventBus<SkillSelectedEvent>::Raise(SkillSelectedEvent{{}, GameStateType::Play});
        if (reraise) {
            // Cleared before the nested raise; otherwise the nested handlers would raise again
            // without end.
            reraise = false;
            EventBus<LevelUpEvent>::Raise(LevelUp(event.Level + 1));
        }
    };

    EXPECT_NO_THROW(EventBus<LevelUpEvent>::Raise(LevelUp(1)));
    EXPECT_EQ(a.received.size(), 2u);
    EXPECT_EQ(b.received.size(), 2u);
    EXPECT_EQ(skill.received.size(), 4u);
}

}  // namespace
