/*
 * Drives a World frame by frame and checks when it creates, starts, updates, stops and destroys
 * systems, and in which order. The small systems defined first append words to the shared Events
 * list from their callbacks; a test changes entities or flags, calls an update and compares what
 * TakeEvents returns. Because taking also empties the list, each comparison covers only what
 * happened since the previous one. Exceptions thrown by systems are not seen by the caller, so
 * those tests read the captured log instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/World.h"
#include "support/LogCapture.h"

using namespace Velmora::Ecs;

namespace SystemTests {

// Global because the callbacks run inside the World, where a test has no other common place to
// collect from. Order of entry is the order of the calls.
std::vector<std::string> Events;

// Swapping with an empty local hands over the entries and clears Events in one step, so a second
// call straight after returns an empty list.
std::vector<std::string> TakeEvents() {
    std::vector<std::string> taken;
    taken.swap(Events);
    return taken;
}

// Enableable so that the lifecycle test can switch the component off while it stays on the entity,
// which must still satisfy the requirement.
struct Needed : IComponentData, IEnableableComponent {};
struct Other : IComponentData {};

class ManagedLifecycle : public SystemBase {
public:
    void OnCreate(SystemState& state) override {
        Events.push_back("create");
        state.RequireForUpdate<Needed>();
    }
    void OnStartRunning(SystemState&) override { Events.push_back("start"); }
    void OnUpdate(SystemState&) override { Events.push_back("update"); }
    void OnStopRunning(SystemState&) override { Events.push_back("stop"); }
    void OnDestroy(SystemState&) override { Events.push_back("destroy"); }
};

// Logs the same words as ManagedLifecycle but through plain, non-virtual methods, so one typed
// test can hold both kinds of system to the same sequence.
struct UnmanagedLifecycle : ISystem {
    void OnCreate(SystemState& state) {
        Events.push_back("create");
        state.RequireForUpdate<Needed>();
    }
    void OnStartRunning(SystemState&) { Events.push_back("start"); }
    void OnUpdate(SystemState&) { Events.push_back("update"); }
    void OnStopRunning(SystemState&) { Events.push_back("stop"); }
    void OnDestroy(SystemState&) { Events.push_back("destroy"); }
};

// Records its name on every callback; ordering and group come from Self.
template <class Self>
struct Recording : ISystem {
    // Cuts the namespace off the type name: in "SystemTests::Alpha" the last "::" is at 11, so the
    // name starts at 13 and "Alpha" remains. Self must therefore be declared inside a namespace.
    static std::string Name() {
        std::string name = TypeName(typeid(Self));
        return name.substr(name.rfind("::") + 2);
    }
    void OnUpdate(SystemState&) { Events.push_back(Name()); }
    void OnStopRunning(SystemState&) { Events.push_back(Name() + ".stop"); }
    void OnDestroy(SystemState&) { Events.push_back(Name() + ".destroy"); }
};

struct Alpha : Recording<Alpha> {};
struct Beta : Recording<Beta> {};
// Disables itself while being created, so it exists in the world but never starts. The destruction
// test uses that to expect a destroy without a stop.
struct Gamma : Recording<Gamma> {
    void OnCreate(SystemState& state) { state.Enabled = false; }
};
struct InInitialization : Recording<InInitialization> {
    using UpdateInGroup = InitializationSystemGroup;
};
struct InPresentation : Recording<InPresentation> {
    using UpdateInGroup = PresentationSystemGroup;
};
// Left out by CreateSystems and ordered before Alpha. When it is added after Alpha, only sorting
// can put it first, which makes the effect of the order visible.
struct ManualOnly : Recording<ManualOnly> {
    static constexpr bool DisableAutoCreation = true;
    using UpdateBefore = Types<Alpha>;
};

// A plain value keeps its fields between updates.
struct Counting : ISystem {
    int Updates = 0;
    float LastDelta = 0;
    void OnUpdate(SystemState& state) {
        ++Updates;
        LastDelta = state.Time().DeltaTime;
    }
};
// Declares a single callback, which shows that an unmanaged system may leave out the others.
struct UpdateOnly : ISystem {
    void OnUpdate(SystemState&) { Events.push_back("update"); }
};

// States one requirement by type and one by query, so both forms of RequireForUpdate have to hold
// together.
class RequiresTwo : public SystemBase {
public:
    void OnCreate(SystemState& state) override {
        state.RequireForUpdate<Needed>();
        state.RequireForUpdate(state.GetEntityQuery(EntityQueryDesc().WithAll<Other>()));
    }
    void OnUpdate(SystemState&) override { Events.push_back("update"); }
};

class Throwing : public SystemBase {
public:
    void OnUpdate(SystemState&) override { throw std::runtime_error("boom"); }
};
// Ordered after Throwing, so its event can only appear if the frame carried on past the exception.
struct AfterThrowing : Recording<AfterThrowing> {
    using UpdateAfter = Types<Throwing>;
};
// Inherits the recording OnUpdate, so its name in the events shows that a system whose OnCreate
// threw is kept and still updated.
struct ThrowsOnCreate : Recording<ThrowsOnCreate> {
    void OnCreate(SystemState&) { throw EcsError("bad set-up"); }
};
class FailsFirstStart : public SystemBase {
public:
    void OnStartRunning(SystemState&) override {
        // The post-increment lets only the first call see 0 and throw; the second sees 1 and
        // records the start.
        if (_attempts++ == 0) throw std::runtime_error("not yet");
        Events.push_back("start");
    }
    void OnUpdate(SystemState&) override { Events.push_back("update"); }

private:
    int _attempts = 0;
};
class ThrowsOnDestroy : public SystemBase {
public:
    // Empty, but still needed to make this a system that runs. It adds no event, so it is absent
    // from the expected lists.
    void OnUpdate(SystemState&) override {}
    void OnDestroy(SystemState&) override { throw std::runtime_error("teardown"); }
};

class SystemTest : public ::testing::Test {
protected:
    // Events outlives a test, and a World destroyed at the end of a test body logs its stop and
    // destroy after the last check. Clearing here keeps those entries out of the next test.
    void SetUp() override { Events.clear(); }
};

template <class T>
class SystemLifecycleTest : public SystemTest {};
using LifecycleKinds = ::testing::Types<ManagedLifecycle, UnmanagedLifecycle>;
// Runs each typed test once per listed kind, with TypeParam naming the system to add.
TYPED_TEST_SUITE(SystemLifecycleTest, LifecycleKinds);

TYPED_TEST(SystemLifecycleTest, StartsAndStopsAsRequirementAndEnabledChange) {
    Entity needed;
    {
        World world;
        EntityManager& em = world.EntityManager();
        world.AddSystem<TypeParam>();
        SystemState& state = *world.GetExistingSystemState<TypeParam>();
        // OnCreate runs within AddSystem, before any update, and nothing starts yet.
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"create"});

        // One frame of the scenario: act changes the world, one update follows, and expected lists
        // the events of just that frame. Steps build on the state left by earlier ones, so they
        // can't be reordered freely.
        struct Step {
            const char* what;
            std::function<void()> act;
            std::vector<std::string> expected;
        };
        const Step steps[] = {
            {"nothing required exists", [] {}, {}},
            {"a template alone does not count", [&] { em.CreateEntity<Needed, TemplateTag>(); }, {}},
            {"requirement appears", [&] { needed = em.CreateEntity<Needed>(); }, {"start", "update"}},
            {"keeps running", [] {}, {"update"}},
            {"a disabled component is still present", [&] { em.SetComponentEnabled<Needed>(needed, false); }, {"update"}},
            {"disabled system stops", [&] { state.Enabled = false; }, {"stop"}},
            {"stays stopped", [] {}, {}},
            {"re-enabled system starts again", [&] { state.Enabled = true; }, {"start", "update"}},
            {"requirement disappears", [&] { em.DestroyEntity(needed); }, {"stop"}},
            {"requirement returns", [&] { needed = em.CreateEntity<Needed>(); }, {"start", "update"}},
        };
        // A start is followed by an update in the same frame, while a frame that stops the system
        // has no update.
        for (const Step& step : steps) {
            step.act();
            world.Update();
            EXPECT_EQ(TakeEvents(), step.expected) << step.what;
        }
    }
    // The last step left the system running, so leaving the inner block, which destroys the world,
    // has to produce both events.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"stop", "destroy"})) << "a running system stops before it is destroyed";
}

TEST_F(SystemTest, UnmanagedSystemWithOnlyOnUpdateRuns) {
    World world;
    world.AddSystem<UpdateOnly>();
    world.Update();
    world.Update();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"update", "update"}));
}

TEST_F(SystemTest, EveryRequirementMustHoldAnEntity) {
    World world;
    EntityManager& em = world.EntityManager();
    world.AddSystem<RequiresTwo>();

    em.CreateEntity<Needed>();
    world.Update();
    EXPECT_TRUE(TakeEvents().empty());

    em.CreateEntity<Other>();
    world.Update();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"update"});
}

TEST_F(SystemTest, DestroysInReverseCreationOrderStoppingOnlyRunningSystems) {
    // Held in an optional so the world can be destroyed in mid-test, while the log capture is
    // still there to be read.
    std::optional<World> world(std::in_place);
    SystemRegistry registry;
    registry.Add<Alpha>().Add<ThrowsOnDestroy>().Add<Beta>().Add<Gamma>();
    world->CreateSystems(registry);
    world->Update();
    // Drops the events of the update, leaving only those of the teardown to compare.
    TakeEvents();

    Velmora::Tests::LogCapture log;
    world.reset();
    // Gamma never ran, so it is not stopped; the destroy that threw does not keep Alpha alive.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Gamma.destroy", "Beta.stop", "Beta.destroy", "Alpha.stop",
                                                       "Alpha.destroy"}));
    EXPECT_NE(log.Text().find("System SystemTests::ThrowsOnDestroy threw: teardown"), std::string::npos) << log.Text();
}

TEST_F(SystemTest, RootGroupsRunInFrameOrderAndOneAtATime) {
    World world;
    SystemRegistry registry;
    // Registered in an order unlike the frame's, so the expected sequence must come from the
    // groups. Alpha names no group and lands in the simulation group.
    registry.Add<InPresentation>().Add<Alpha>().Add<InInitialization>();
    world.CreateSystems(registry);

    world.Update();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"InInitialization", "Alpha", "InPresentation"}));

    const std::pair<void (World::*)(), std::string> calls[] = {
        {&World::UpdateInitialization, "InInitialization"},
        {&World::UpdateSimulation, "Alpha"},
        {&World::UpdatePresentation, "InPresentation"},
    };
    for (const auto& [call, expected] : calls) {
        (world.*call)();
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{expected});
    }
}

TEST_F(SystemTest, SimulationStartsWithFixedStepThenTransformsThenUnorderedSystems) {
    World world;
    SystemRegistry registry;
    registry.Add<Alpha>().Add<Beta>();
    world.CreateSystems(registry);
    const auto systems = world.GetExistingSystem<SimulationSystemGroup>()->Systems();
    // Two built-in groups plus Alpha and Beta. An assert, because the lines below index into the
    // list.
    ASSERT_EQ(systems.size(), 4u);
    EXPECT_EQ(systems[0]->Name(), "Velmora::Ecs::FixedStepSimulationSystemGroup");
    // The transform group is created with the world, so systems that declare no order follow it.
    EXPECT_EQ(systems[1]->Name(), "Velmora::Ecs::TransformSystemGroup");
}

TEST_F(SystemTest, GetExistingSystemFindsManagedObjectsAndStoredStructs) {
    World world;
    ManagedLifecycle& managed = world.AddSystem<ManagedLifecycle>();
    world.AddSystem<Counting>();
    EXPECT_EQ(world.GetExistingSystem<ManagedLifecycle>(), &managed);
    EXPECT_EQ(world.GetExistingSystem<Alpha>(), nullptr);
    EXPECT_EQ(world.GetExistingSystemState<Alpha>(), nullptr);
    EXPECT_NE(world.GetExistingSystem<PhysicsSystemGroup>(), nullptr);

    Counting* counting = world.GetExistingSystem<Counting>();
    ASSERT_NE(counting, nullptr);
    // The second argument is the delta handed to systems. It stays in force for both updates, and
    // 0.5 is exact in binary, so plain equality works.
    world.SetTime(1.0, 0.5f);
    world.Update();
    world.Update();
    EXPECT_EQ(counting->Updates, 2);
    EXPECT_EQ(counting->LastDelta, 0.5f);

    // Written from outside the world: the next update must count on from 10 to 11. If the pointer
    // led to a copy, the world's own counter would go from 2 to 3.
    counting->Updates = 10;
    world.Update();
    EXPECT_EQ(world.GetExistingSystem<Counting>()->Updates, 11) << "the pointer is to the struct the world updates";
}

TEST_F(SystemTest, DisableAutoCreationLeavesTheSystemToAddSystem) {
    World world;
    SystemRegistry registry;
    registry.Add<Alpha>().Add<ManualOnly>();
    world.CreateSystems(registry);
    EXPECT_EQ(world.GetExistingSystem<ManualOnly>(), nullptr);
    world.Update();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Alpha"});

    world.AddSystem<ManualOnly>();
    world.Update();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ManualOnly", "Alpha"})) << "a system added later is sorted in";

    // Adding a system that is already present is an error here, whereas CreateSystems on the same
    // registry passes over it.
    EXPECT_THROW(world.AddSystem<Alpha>(), EcsError);
    world.CreateSystems(registry);
    world.Update();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"ManualOnly", "Alpha"})) << "present systems are not created twice";
}

TEST_F(SystemTest, ExceptionIsLoggedWithTheSystemNameAndTheFrameGoesOn) {
    // Declared before the world so that it also catches what is logged while systems are created.
    Velmora::Tests::LogCapture log;
    World world;
    SystemRegistry registry;
    registry.Add<Throwing>().Add<AfterThrowing>().Add<ThrowsOnCreate>();
    world.CreateSystems(registry);
    EXPECT_NE(log.Text().find("System SystemTests::ThrowsOnCreate threw: bad set-up"), std::string::npos) << log.Text();

    world.Update();
    world.Update();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"AfterThrowing", "ThrowsOnCreate", "AfterThrowing", "ThrowsOnCreate"}));
    const std::string text = log.Text();
    const std::string message = "System SystemTests::Throwing threw: boom";
    const size_t first = text.find(message);
    ASSERT_NE(first, std::string::npos) << text;
    // Searching from one past the first match demands a second occurrence, one for each of the two
    // updates.
    EXPECT_NE(text.find(message, first + 1), std::string::npos) << "a system that threw is still updated next frame";
}

TEST_F(SystemTest, FailedStartSkipsTheUpdateAndIsRetried) {
    Velmora::Tests::LogCapture log;
    World world;
    world.AddSystem<FailsFirstStart>();
    world.Update();
    // OnStartRunning threw, so OnUpdate was skipped too. The system does not count as started, and
    // the next frame calls OnStartRunning again.
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_NE(log.Text().find("System SystemTests::FailsFirstStart threw: not yet"), std::string::npos);
    world.Update();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"start", "update"}));
}

}  // namespace SystemTests
