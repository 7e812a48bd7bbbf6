#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PhysicsSimulationSingleton.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/PlacedShape.h"

namespace PhysicsStepTests {

using namespace Velmora;
using namespace Velmora::Physics;
using Events = std::vector<TriggerEvent>;

// What the trigger systems of the steps saw, one list per step.
std::vector<Events> Seen;

struct RecordJob {
    Events* Out;
    void Execute(const TriggerEvent& event) { Out->push_back(event); }
};

// Shaped like a game trigger system: requires the singleton and runs one job over the events.
struct TriggerRecorder : Ecs::ISystem {
    using UpdateInGroup = Ecs::PhysicsSystemGroup;
    using UpdateAfter = Ecs::Types<PhysicsStepSystem>;
    void OnCreate(Ecs::SystemState& state) { state.RequireForUpdate<PhysicsSimulationSingleton>(); }
    void OnUpdate(Ecs::SystemState& state) {
        const auto simulation = state.EntityManager().GetSingleton<PhysicsSimulationSingleton>();
        Seen.emplace_back();
        state.Dependency = simulation.ScheduleTriggerJob(RecordJob{&Seen.back()});
        state.Dependency.Complete();
    }
};

// Moves every body with Drift along +X after each step, so that consecutive steps see different
// positions within one frame.
struct Drift : Ecs::IComponentData {
    float PerStep = 0.0f;
};
struct DriftSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PhysicsSystemGroup;
    using UpdateAfter = Ecs::Types<TriggerRecorder>;
    void OnUpdate(Ecs::SystemState& state) {
        state.Query().ForEach([](Ecs::LocalTransform& t, const Drift& d) { t.Position.x += d.PerStep; });
    }
};

struct TagA : Ecs::IComponentData {};

PhysicsCollider Sphere(float radius, bool trigger) {
    PhysicsCollider c;
    c.Shape = ColliderShape::Sphere;
    c.Radius = radius;
    c.IsTrigger = trigger;
    return c;
}

class PhysicsStep : public ::testing::Test {
protected:
    void SetUp() override {
        Seen.clear();
        Ecs::SystemRegistry registry;
        registry.Add<TriggerRecorder>().Add<PhysicsStepSystem>().Add<DriftSystem>();
        world.CreateSystems(registry);
        world.GetExistingSystem<Ecs::FixedStepSimulationSystemGroup>()->Timestep = Step;
    }

    Ecs::EntityManager& Manager() { return world.EntityManager(); }

    Ecs::Entity Spawn(float3 position, bool trigger, float radius = 0.5f) {
        const Ecs::Entity e = Manager().CreateEntity<PhysicsCollider, Ecs::LocalTransform>();
        Manager().SetComponentData(e, Sphere(radius, trigger));
        Manager().SetComponentData(e, Ecs::LocalTransform::FromPosition(position));
        return e;
    }

    // Runs one frame holding `steps` fixed steps.
    void Frame(int steps) {
        const float delta = Step * float(steps);
        elapsed += delta;
        world.SetTime(elapsed, delta);
        world.Update();
    }

    static constexpr float Step = 0.25f;
    Ecs::World world;
    double elapsed = 0.0;
};

TEST_F(PhysicsStep, ReportsOnlyPairsWithATriggerOncePerPair) {
    // Three plain bodies overlapping each other and two triggers; the triggers overlap too.
    const Ecs::Entity plain1 = Spawn({0, 0, 0}, false);
    const Ecs::Entity plain2 = Spawn({0.5f, 0, 0}, false);
    const Ecs::Entity trigger1 = Spawn({0.2f, 0, 0}, true);
    const Ecs::Entity trigger2 = Spawn({0.9f, 0, 0}, true);
    const Ecs::Entity plain3 = Spawn({1.8f, 0, 0}, false);  // touches trigger2 only, and plain2 not at all
    Frame(1);
    ASSERT_EQ(Seen.size(), 1u);
    const Events expected = {{plain1, trigger1}, {plain1, trigger2}, {plain2, trigger1}, {plain2, trigger2},
                             {trigger1, trigger2}, {trigger2, plain3}};
    EXPECT_EQ(Seen[0], expected);
}

TEST_F(PhysicsStep, OrdersPairsByEntityIndexNotByStorage) {
    // Entity slots reused out of creation order and spread over two archetypes, so that chunk
    // order, creation order and index order all differ.
    std::vector<Ecs::Entity> filler;
    for (int i = 0; i < 6; ++i) filler.push_back(Manager().CreateEntity());
    Manager().DestroyEntity(filler[4]);
    Manager().DestroyEntity(filler[1]);
    const Ecs::Entity trigger = Spawn({0, 0, 0}, true, 5.0f);  // takes slot of filler[1]
    const Ecs::Entity near = Spawn({1, 0, 0}, false);           // slot of filler[4]
    const Ecs::Entity tagged = Spawn({-1, 0, 0}, false);         // a fresh, higher slot
    Manager().AddComponent<TagA>(tagged);
    const Ecs::Entity low = Spawn({2, 0, 0}, false);
    Manager().AddComponent<TagA>(low);
    // Moving `near` into the tagged archetype after `tagged` puts it last in storage.
    Manager().AddComponent<TagA>(near);
    ASSERT_LT(trigger.Index, near.Index);
    ASSERT_LT(near.Index, tagged.Index);
    Frame(1);
    ASSERT_EQ(Seen.size(), 1u);
    const Events expected = {{trigger, near}, {trigger, tagged}, {trigger, low}};
    EXPECT_EQ(Seen[0], expected);
    for (const TriggerEvent& e : Seen[0]) EXPECT_LT(e.EntityA.Index, e.EntityB.Index);
}

TEST_F(PhysicsStep, EveryStepOfAFrameReportsItsOwnOverlaps) {
    Spawn({0, 0, 0}, true);
    const Ecs::Entity mover = Spawn({-1.5f, 0, 0}, false);
    Manager().AddComponentData(mover, Drift{{}, 1.0f});
    // Steps see the mover at x = -1.5 (apart), -0.5 and 0.5 (overlapping), 1.5 (apart again).
    Frame(4);
    ASSERT_EQ(Seen.size(), 4u);
    EXPECT_TRUE(Seen[0].empty());
    EXPECT_EQ(Seen[1].size(), 1u);
    EXPECT_EQ(Seen[2].size(), 1u);
    EXPECT_TRUE(Seen[3].empty());
    // A frame without a whole step runs no trigger system at all.
    Seen.clear();
    world.SetTime(elapsed + Step / 2, Step / 2);
    world.Update();
    EXPECT_TRUE(Seen.empty());
}

TEST_F(PhysicsStep, TheSingletonAppearsWithTheFirstStepAndGoesWhenTheStepStops) {
    EXPECT_FALSE(Manager().HasSingleton<PhysicsSimulationSingleton>());
    Frame(1);
    EXPECT_TRUE(Manager().HasSingleton<PhysicsSimulationSingleton>());
    ASSERT_EQ(Seen.size(), 1u) << "trigger systems run in the very step that made the singleton";
    EXPECT_TRUE(Seen[0].empty()) << "no bodies, no events, but the trigger system still runs";

    world.GetExistingSystemState<PhysicsStepSystem>()->Enabled = false;
    Frame(1);
    EXPECT_FALSE(Manager().HasSingleton<PhysicsSimulationSingleton>());
    EXPECT_EQ(Seen.size(), 1u) << "without steps the trigger systems must not replay old events";

    world.GetExistingSystemState<PhysicsStepSystem>()->Enabled = true;
    Frame(1);
    EXPECT_EQ(Seen.size(), 2u);
    Manager().DestroyEntity(Manager().GetSingletonEntity<PhysicsSimulationSingleton>());
    Frame(1);
    EXPECT_TRUE(Manager().HasSingleton<PhysicsSimulationSingleton>()) << "a destroyed singleton comes back";
    EXPECT_EQ(Seen.size(), 3u);
}

TEST_F(PhysicsStep, NothingOverlappingReportsNothing) {
    for (int i = 0; i < 20; ++i) Spawn({float(i) * 1.5f, 0, 0}, i % 2 == 0);
    Frame(2);
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_TRUE(Seen[0].empty());
    EXPECT_TRUE(Seen[1].empty());
}

TEST_F(PhysicsStep, IgnoresTemplatesAndBodiesWithoutATransform) {
    const Ecs::Entity trigger = Spawn({0, 0, 0}, true);
    const Ecs::Entity real = Spawn({0.5f, 0, 0}, false);
    const Ecs::Entity prefab = Spawn({0.5f, 0, 0}, false);
    Manager().AddComponent<Ecs::TemplateTag>(prefab);
    const Ecs::Entity prefabTrigger = Spawn({0.5f, 0, 0}, true);
    Manager().AddComponent<Ecs::TemplateTag>(prefabTrigger);
    const Ecs::Entity loose = Manager().CreateEntity<PhysicsCollider>();
    Manager().SetComponentData(loose, Sphere(10, true));
    Frame(1);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0], (Events{{trigger, real}}));
}

TEST_F(PhysicsStep, PlacesChildrenThroughTheirParents) {
    const Ecs::Entity probeFar = Spawn({14, 0, 0}, true, 0.1f);
    const Ecs::Entity probeLocal = Spawn({2, 0, 0}, true, 0.1f);
    const Ecs::Entity root = Manager().CreateEntity<Ecs::LocalTransform>();
    Ecs::LocalTransform rootPose = Ecs::LocalTransform::FromPosition({10, 0, 0});
    rootPose.Scale = 2.0f;
    Manager().SetComponentData(root, rootPose);
    // Two levels: a plain joint, then the collider 1 further along; both offsets are doubled.
    const Ecs::Entity joint = Manager().CreateEntity<Ecs::LocalTransform, Ecs::Parent>();
    Manager().SetComponentData(joint, Ecs::LocalTransform::FromPosition({1, 0, 0}));
    Manager().SetComponentData(joint, Ecs::Parent{{}, root});
    const Ecs::Entity child = Spawn({1, 0, 0}, false, 0.05f);
    Manager().AddComponentData(child, Ecs::Parent{{}, joint});
    Frame(1);
    ASSERT_EQ(Seen.size(), 1u);
    // At 10 + 2 * 1 + 2 * 1 = 14; its local offset alone would put it on the other probe.
    EXPECT_EQ(Seen[0], (Events{{probeFar, child}}));
    (void)probeLocal;

    // A parent that has only a LocalToWorld lends it as it is; a vanished parent leaves the
    // child placed as a root.
    Manager().RemoveComponent<Ecs::LocalTransform>(root);
    Manager().AddComponentData(root, Ecs::LocalToWorld{{}, Math::TRS({12, 0, 0}, Math::Identity(), 1.0f)});
    Seen.clear();
    Frame(1);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0], (Events{{probeFar, child}}));

    Manager().DestroyEntity(joint);
    Manager().AddComponentData(child, Ecs::LocalTransform::FromPosition({2, 0, 0}));
    Seen.clear();
    Frame(1);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0], (Events{{probeLocal, child}}));
}

TEST_F(PhysicsStep, AParentCycleLeavesTheBodyOut) {
    const Ecs::Entity trigger = Spawn({0, 0, 0}, true, 100.0f);
    const Ecs::Entity a = Spawn({0, 0, 0}, false);
    const Ecs::Entity b = Spawn({0, 0, 0}, false);
    Manager().AddComponentData(a, Ecs::Parent{{}, b});
    Manager().AddComponentData(b, Ecs::Parent{{}, a});
    const Ecs::Entity free = Spawn({1, 0, 0}, false);
    Frame(1);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0], (Events{{trigger, free}}));
}

// A crowd with every kind of awkward body: all three shapes turned and scaled, a few triggers
// far larger than the rest (kept out of the grid), a huge plain body (which asks every trigger),
// bodies far away and one at NaN. The step must report exactly what testing every pair reports.
struct Crowd {
    explicit Crowd(Ecs::EntityManager& manager, int bodies, int triggers, uint32_t seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        auto spawn = [&](const PhysicsCollider& collider, const Ecs::LocalTransform& pose) {
            const Ecs::Entity e = manager.CreateEntity<PhysicsCollider, Ecs::LocalTransform>();
            manager.SetComponentData(e, collider);
            manager.SetComponentData(e, pose);
            Entities.push_back(e);
        };
        for (int i = 0; i < bodies; ++i) {
            PhysicsCollider c;
            c.Shape = ColliderShape(i % 3);
            c.IsTrigger = i < triggers;
            c.Radius = 0.2f + 0.6f * unit(random);
            c.Height = 0.5f + 3.0f * unit(random);
            c.HalfExtents = float3(0.1f + unit(random), 0.1f + unit(random), 0.1f + unit(random));
            c.Center = float3(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f);
            Ecs::LocalTransform pose;
            pose.Position = float3(60.0f * unit(random), 3.0f * unit(random), 60.0f * unit(random));
            pose.Rotation = glm::normalize(quaternion(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f,
                                                      unit(random) - 0.5f));
            pose.Scale = 0.5f + unit(random);
            if (c.IsTrigger && i % 50 == 7) c.Radius = c.HalfExtents.x = 12.0f;
            spawn(c, pose);
        }
        PhysicsCollider wall;
        wall.Shape = ColliderShape::Box;
        wall.HalfExtents = float3(40.0f, 0.5f, 0.5f);
        spawn(wall, Ecs::LocalTransform::FromPosition({30, 1, 30}));
        PhysicsCollider far = Sphere(1, true);
        spawn(far, Ecs::LocalTransform::FromPosition({1e9f, 0, -1e9f}));
        spawn(far, Ecs::LocalTransform::FromPosition({1e9f, 0.5f, -1e9f}));
        spawn(far, Ecs::LocalTransform::FromPosition(float3(std::numeric_limits<float>::quiet_NaN())));
    }

    // Every pair tested, the slow and obvious way. A pair the exact test accepts one way round
    // and refuses the other (rounding at contact) may go either way: `sure` holds the pairs
    // accepted both ways, `possible` those accepted either way.
    void BruteForce(Ecs::EntityManager& manager, Events& sure, Events& possible) const {
        std::vector<PlacedShape> shapes;
        std::vector<Aabb> bounds;
        std::vector<bool> triggers;
        for (const Ecs::Entity e : Entities) {
            const PhysicsCollider c = manager.GetComponentData<PhysicsCollider>(e);
            shapes.push_back(PlacedShape::Place(c, manager.GetComponentData<Ecs::LocalTransform>(e)));
            bounds.push_back(shapes.back().Bounds());
            triggers.push_back(c.IsTrigger);
        }
        sure.clear();
        possible.clear();
        for (size_t i = 0; i < Entities.size(); ++i)
            for (size_t j = i + 1; j < Entities.size(); ++j) {
                if (!triggers[i] && !triggers[j]) continue;
                if (!bounds[i].IsFinite() || !bounds[j].IsFinite() || !bounds[i].Overlaps(bounds[j])) continue;
                const bool forth = ShapesOverlap(shapes[i], shapes[j]);
                const bool back = ShapesOverlap(shapes[j], shapes[i]);
                if (forth && back) sure.push_back({Entities[i], Entities[j]});
                if (forth || back) possible.push_back({Entities[i], Entities[j]});
            }
    }

    std::vector<Ecs::Entity> Entities;
};

bool ByIndex(const TriggerEvent& a, const TriggerEvent& b) {
    return std::pair(a.EntityA.Index, a.EntityB.Index) < std::pair(b.EntityA.Index, b.EntityB.Index);
}

Events StepOnce(Ecs::EntityManager& manager, int threads) {
    tbb::global_control limit(tbb::global_control::max_allowed_parallelism, size_t(threads));
    PhysicsSimulation simulation;
    simulation.Step(manager);
    return Events(simulation.TriggerEvents().begin(), simulation.TriggerEvents().end());
}

TEST(PhysicsCrowd, FindsWhatTestingEveryPairFinds) {
    struct Case {
        int Bodies;
        int Triggers;
    };
    for (const Case c : {Case{2000, 250}, Case{1200, 1200}, Case{800, 1}}) {
        Ecs::EntityManager manager;
        const Crowd crowd(manager, c.Bodies, c.Triggers, 1234u + uint32_t(c.Triggers));
        Events sure, possible;
        crowd.BruteForce(manager, sure, possible);
        ASSERT_GT(sure.size(), size_t(c.Triggers) / 2) << "the crowd should be dense enough to mean something";
        const Events found = StepOnce(manager, 8);
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end(), ByIndex));
        // Entities were created in index order, so the brute-force lists are sorted too.
        EXPECT_TRUE(std::includes(found.begin(), found.end(), sure.begin(), sure.end(), ByIndex))
            << c.Bodies << " bodies, " << c.Triggers << " triggers: a pair was lost";
        EXPECT_TRUE(std::includes(possible.begin(), possible.end(), found.begin(), found.end(), ByIndex))
            << c.Bodies << " bodies, " << c.Triggers << " triggers: a pair was made up or reported twice";
    }
}

TEST(PhysicsCrowd, TheSameEventsForAnyThreadCount) {
    Ecs::EntityManager manager;
    const Crowd crowd(manager, 5000, 2500, 99u);
    const Events one = StepOnce(manager, 1);
    ASSERT_FALSE(one.empty());
    for (const int threads : {2, 8}) EXPECT_EQ(StepOnce(manager, threads), one) << threads << " threads";
}

TEST(PhysicsCrowd, ASteadyStepReusesItsBuffers) {
    Ecs::EntityManager manager;
    const Crowd crowd(manager, 2000, 200, 7u);
    PhysicsSimulation simulation;
    simulation.Step(manager);
    const TriggerEvent* events = simulation.TriggerEvents().data();
    const size_t count = simulation.TriggerEvents().size();
    ASSERT_GT(count, 0u);
    for (int i = 0; i < 3; ++i) simulation.Step(manager);
    EXPECT_EQ(simulation.TriggerEvents().data(), events);
    EXPECT_EQ(simulation.TriggerEvents().size(), count);
}

}  // namespace PhysicsStepTests
