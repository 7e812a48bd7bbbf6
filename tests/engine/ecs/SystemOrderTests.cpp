/*
 * Checks the order in which a world updates its systems and the errors it raises when the declared
 * order is impossible. The systems differ only in their static ordering declarations and share one
 * OnUpdate, which appends the type's name to a common vector. Tests build a registry from a list
 * of types, hand it to a fresh world, and compare either the recorded names after one update or
 * the text of the exception. The vector outlives each world and has to be cleared before an update
 * is measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/World.h"

using namespace Velmora::Ecs;

namespace SystemOrderTests {

std::vector<std::string> Updated;

// Takes the derived type as a parameter so that one OnUpdate can report each system's own name.
// The text after the last "::" is kept, so "SystemOrderTests::Alpha" becomes "Alpha"; the types
// must therefore stay inside a namespace.
template <class Self>
struct Recording : ISystem {
    void OnUpdate(SystemState&) {
        const std::string name = TypeName(typeid(Self));
        Updated.push_back(name.substr(name.rfind("::") + 2));
    }
};

struct NotInWorld : Recording<NotInWorld> {};
struct Alpha : Recording<Alpha> {};
struct Beta : Recording<Beta> {};
struct Gamma : Recording<Gamma> {};
struct First : Recording<First> {
    static constexpr bool OrderFirst = true;
};
struct FirstBeforeFirst : Recording<FirstBeforeFirst> {
    static constexpr bool OrderFirst = true;
    using UpdateBefore = Types<First>;
};
struct Last : Recording<Last> {
    static constexpr bool OrderLast = true;
};
struct LastAfterAlpha : Recording<LastAfterAlpha> {
    static constexpr bool OrderLast = true;
    using UpdateAfter = Types<Alpha>;
};
struct BeforeAlpha : Recording<BeforeAlpha> {
    using UpdateBefore = Types<Alpha>;
};
struct AfterAlpha : Recording<AfterAlpha> {
    using UpdateAfter = Types<Alpha>;
};
struct AfterAfterAlpha : Recording<AfterAfterAlpha> {
    using UpdateAfter = Types<AfterAlpha>;
};
// Being both before and after the same type could never hold if that type were in the world, so
// this system sorts only because both constraints are ignored.
struct BeforeMissing : Recording<BeforeMissing> {
    using UpdateBefore = Types<NotInWorld>;
    using UpdateAfter = Types<NotInWorld>;
};
struct BeforeBetaAfterGamma : Recording<BeforeBetaAfterGamma> {
    using UpdateBefore = Types<Beta>;
    using UpdateAfter = Types<Gamma>;
};

// The `struct` keyword declares CycleB in the enclosing namespace, as its definition comes later.
// Ring1 names Ring3 the same way.
struct CycleA : Recording<CycleA> {
    using UpdateBefore = Types<struct CycleB>;
};
struct CycleB : Recording<CycleB> {
    using UpdateBefore = Types<CycleA>;
};
struct SelfBefore : Recording<SelfBefore> {
    using UpdateBefore = Types<SelfBefore>;
};
struct Ring1 : Recording<Ring1> {
    using UpdateAfter = Types<struct Ring3>;
};
struct Ring2 : Recording<Ring2> {
    using UpdateAfter = Types<Ring1>;
};
struct Ring3 : Recording<Ring3> {
    using UpdateAfter = Types<Ring2>;
};
// Cannot be placed while the ring is unresolved, yet is not part of it, so the error should leave
// it out.
struct WaitsOnRing : Recording<WaitsOnRing> {
    using UpdateAfter = Types<Ring1>;
};
struct PresentationBeforeAlpha : Recording<PresentationBeforeAlpha> {
    using UpdateInGroup = PresentationSystemGroup;
    using UpdateBefore = Types<Alpha>;
};
// Contradicts the buckets: systems marked OrderFirst run ahead of unmarked ones, so this one
// cannot precede First. FirstAfterAlpha breaks the same rule from the other side.
struct NormalBeforeFirst : Recording<NormalBeforeFirst> {
    using UpdateBefore = Types<First>;
};
struct FirstAfterAlpha : Recording<FirstAfterAlpha> {
    static constexpr bool OrderFirst = true;
    using UpdateAfter = Types<Alpha>;
};
class MissingGroup : public ComponentSystemGroup {};
struct InMissingGroup : Recording<InMissingGroup> {
    using UpdateInGroup = MissingGroup;
};

// The comma fold adds the types from left to right, so the template argument order is the
// registration order that the cases rely on.
template <class... T>
SystemRegistry RegistryOf() {
    SystemRegistry registry;
    (registry.Add<T>(), ...);
    return registry;
}

TEST(SystemOrder, SortsByBucketThenBeforeAfterThenRegistration) {
    struct Case {
        const char* what;
        SystemRegistry registry;
        std::vector<std::string> expected;
    };
    // A constraint pulls the required system in just ahead of the one that needs it. With Alpha,
    // Beta, BeforeAlpha registered, Alpha's turn brings BeforeAlpha forward, and Beta stays behind
    // Alpha although nothing ties it there and it was registered before BeforeAlpha.
    const Case cases[] = {
        {"registration order", RegistryOf<Alpha, Beta, Gamma>(), {"Alpha", "Beta", "Gamma"}},
        {"first and last buckets", RegistryOf<Last, Alpha, First>(), {"First", "Alpha", "Last"}},
        {"before moves a later system earlier", RegistryOf<Alpha, Beta, BeforeAlpha>(), {"BeforeAlpha", "Alpha", "Beta"}},
        {"after keeps registration order for the rest", RegistryOf<AfterAlpha, Alpha, Beta>(),
         {"Alpha", "AfterAlpha", "Beta"}},
        {"chains", RegistryOf<AfterAfterAlpha, AfterAlpha, Alpha>(), {"Alpha", "AfterAlpha", "AfterAfterAlpha"}},
        {"before and after together", RegistryOf<Beta, BeforeBetaAfterGamma, Gamma>(),
         {"Gamma", "BeforeBetaAfterGamma", "Beta"}},
        {"inside the first bucket", RegistryOf<Alpha, First, FirstBeforeFirst>(), {"FirstBeforeFirst", "First", "Alpha"}},
        {"last after a normal system", RegistryOf<LastAfterAlpha, Alpha, Beta>(), {"Alpha", "Beta", "LastAfterAlpha"}},
        {"a type not in the world is ignored", RegistryOf<Alpha, BeforeMissing>(), {"Alpha", "BeforeMissing"}},
    };
    for (const Case& c : cases) {
        World world;
        world.CreateSystems(c.registry);
        Updated.clear();
        world.Update();
        EXPECT_EQ(Updated, c.expected) << c.what;
    }
}

TEST(SystemOrder, StartUpRefusesOrderingThatCannotHold) {
    struct Case {
        const char* what;
        SystemRegistry registry;
        std::vector<std::string> mentioned;
        std::string notMentioned = {};
    };
    // Arrows run from the earlier system to the later one, even where the types declare
    // UpdateAfter as the ring does. The text is matched literally, so the starting point counts
    // too: the ring must be reported from Ring1, although WaitsOnRing is registered first.
    const Case cases[] = {
        {"cycle of two", RegistryOf<CycleA, CycleB>(),
         {"ordering cycle", "SystemOrderTests::CycleA -> SystemOrderTests::CycleB -> SystemOrderTests::CycleA"}},
        {"system before itself", RegistryOf<SelfBefore>(), {"SystemOrderTests::SelfBefore -> SystemOrderTests::SelfBefore"}},
        {"cycle of three with a bystander", RegistryOf<WaitsOnRing, Ring1, Ring2, Ring3>(),
         {"SystemOrderTests::Ring1 -> SystemOrderTests::Ring2 -> SystemOrderTests::Ring3 -> SystemOrderTests::Ring1"},
         "WaitsOnRing"},
        {"other group", RegistryOf<Alpha, PresentationBeforeAlpha>(),
         {"SystemOrderTests::PresentationBeforeAlpha", "SystemOrderTests::Alpha", "Velmora::Ecs::SimulationSystemGroup",
          "Velmora::Ecs::PresentationSystemGroup"}},
        {"normal before first", RegistryOf<First, NormalBeforeFirst>(),
         {"SystemOrderTests::NormalBeforeFirst", "SystemOrderTests::First", "OrderFirst"}},
        {"first after normal", RegistryOf<Alpha, FirstAfterAlpha>(),
         {"SystemOrderTests::FirstAfterAlpha", "SystemOrderTests::Alpha", "OrderFirst"}},
        {"group not in the world", RegistryOf<InMissingGroup>(),
         {"SystemOrderTests::InMissingGroup", "SystemOrderTests::MissingGroup", "not in the world"}},
    };
    for (const Case& c : cases) {
        World world;
        try {
            world.CreateSystems(c.registry);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EcsError& error) {
            const std::string message = error.what();
            for (const std::string& part : c.mentioned)
                EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message;
            // Searching for an empty string succeeds at position 0, so cases that forbid no name
            // must skip this check.
            if (!c.notMentioned.empty()) {
                EXPECT_EQ(message.find(c.notMentioned), std::string::npos) << c.what << ": " << message;
            }
        }
    }
}

TEST(SystemOrder, AddSystemRefusesAnOrderingThatCannotHold) {
    World world;
    // Accepted on its own, because the CycleB it names is not in the world yet and the constraint
    // is ignored. Adding CycleB closes the cycle, so the order has to be checked again on each
    // addition.
    world.AddSystem<CycleA>();
    EXPECT_THROW(world.AddSystem<CycleB>(), EcsError);
}

}  // namespace SystemOrderTests
