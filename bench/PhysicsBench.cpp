// The trigger step: PhysicsSimulation::Step gathers every collider from the entity world, places
// its shape and finds the overlapping pairs with a trigger, sorted. The crowd is the fight's: bodies
// spread over a plane at half a body per square metre (enemies as capsules and spheres), with
//   Mix          300 triggers among them (limb boxes and projectiles near the centre, and wide
//                damage areas), the rest plain bodies
//   AllTriggers  every body a trigger, so every overlapping pair is reported
// Each case runs at 1 and 8 worker threads. The baseline does the same work by hand on one
// thread: a plain loop gathering the bodies into arrays, then every trigger tested against every
// body (bounding boxes first, then the same exact test), then the same sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/EcsBenchSupport.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/PlacedShape.h"

namespace Velmora::Bench {

namespace {

using namespace Velmora::Physics;

enum class Crowd { Mix, AllTriggers };

constexpr int kMixTriggers = 300;
constexpr float kBodiesPerSquareMetre = 0.5f;

PhysicsCollider Collider(ColliderShape shape, bool trigger, float radius, float height, float3 halfExtents) {
    PhysicsCollider c;
    c.Shape = shape;
    c.IsTrigger = trigger;
    c.Radius = radius;
    c.Height = height;
    c.HalfExtents = halfExtents;
    return c;
}

void BuildCrowd(EntityManager& manager, int bodies, Crowd crowd) {
    std::mt19937 random(20261230u);
    const float side = std::sqrt(float(bodies) / kBodiesPerSquareMetre);
    std::uniform_real_distribution<float> across(-0.5f * side, 0.5f * side);
    std::uniform_real_distribution<float> nearCentre(-25.0f, 25.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    const TypeIndex types[] = {TypeOf<PhysicsCollider>(), TypeOf<LocalTransform>()};
    std::vector<Entity> entities;
    manager.CreateEntities(types, bodies, &entities);
    for (int i = 0; i < bodies; ++i) {
        LocalTransform pose;
        pose.Rotation = glm::angleAxis(turn(random), float3(0, 1, 0));
        PhysicsCollider collider;
        if (crowd == Crowd::Mix && i < kMixTriggers) {
            pose.Position = float3(nearCentre(random), 1.0f, nearCentre(random));
            switch (i % 3) {
                case 0: collider = Collider(ColliderShape::Box, true, 0, 0, {0.3f, 0.3f, 0.7f}); break;
                case 1: collider = Collider(ColliderShape::Sphere, true, 0.25f, 0, {}); break;
                default: collider = Collider(ColliderShape::Sphere, true, 2.5f, 0, {}); break;
            }
        } else {
            pose.Position = float3(across(random), 0.9f, across(random));
            const bool trigger = crowd == Crowd::AllTriggers;
            collider = i % 4 == 0 ? Collider(ColliderShape::Sphere, trigger, 0.5f, 0, {})
                                  : Collider(ColliderShape::Capsule, trigger, 0.4f, 1.8f, {});
        }
        manager.SetComponentData(entities[size_t(i)], collider);
        manager.SetComponentData(entities[size_t(i)], pose);
    }
}

void TriggerStep(benchmark::State& state, Crowd crowd) {
    const int bodies = int(state.range(0));
    const ThreadLimit limit(state.range(1));
    EntityManager manager;
    BuildCrowd(manager, bodies, crowd);
    PhysicsSimulation simulation;
    simulation.Step(manager);  // grows the buffers, as the first steps of a fight would
    for (auto _ : state) {
        simulation.Step(manager);
        benchmark::DoNotOptimize(simulation.TriggerEvents().data());
    }
    state.counters["bodies"] = double(bodies);
    state.counters["pairs"] = double(simulation.TriggerEvents().size());
    SetEntityRate(state, bodies);
}

bool ByEntityIndex(const TriggerEvent& a, const TriggerEvent& b) {
    return a.EntityA.Index != b.EntityA.Index ? a.EntityA.Index < b.EntityA.Index : a.EntityB.Index < b.EntityB.Index;
}

void TriggerStepBaseline(benchmark::State& state, Crowd crowd) {
    const int bodies = int(state.range(0));
    EntityManager manager;
    BuildCrowd(manager, bodies, crowd);
    std::vector<Entity> entities;
    std::vector<PlacedShape> shapes;
    std::vector<Aabb> bounds;
    std::vector<int> triggers;
    std::vector<TriggerEvent> pairs;
    for (auto _ : state) {
        entities.clear();
        shapes.clear();
        bounds.clear();
        triggers.clear();
        pairs.clear();
        manager.Query().ForEach([&](Entity e, const PhysicsCollider& collider, const LocalTransform& pose) {
            if (collider.IsTrigger) triggers.push_back(int(entities.size()));
            entities.push_back(e);
            shapes.push_back(PlacedShape::Place(collider, pose));
            bounds.push_back(shapes.back().Bounds());
        });
        std::vector<bool> isTrigger(entities.size());
        for (const int t : triggers) isTrigger[size_t(t)] = true;
        for (const int t : triggers) {
            for (int other = 0; other < int(entities.size()); ++other) {
                if (other == t || (isTrigger[size_t(other)] && other < t)) continue;
                if (!bounds[size_t(t)].Overlaps(bounds[size_t(other)])) continue;
                if (!ShapesOverlap(shapes[size_t(other)], shapes[size_t(t)])) continue;
                Entity a = entities[size_t(t)];
                Entity b = entities[size_t(other)];
                if (b.Index < a.Index) std::swap(a, b);
                pairs.push_back({a, b});
            }
        }
        std::sort(pairs.begin(), pairs.end(), ByEntityIndex);
        benchmark::DoNotOptimize(pairs.data());
    }
    state.counters["bodies"] = double(bodies);
    state.counters["pairs"] = double(pairs.size());
    SetEntityRate(state, bodies);
}

void BM_TriggerStepMix_Physics(benchmark::State& state) { TriggerStep(state, Crowd::Mix); }
void BM_TriggerStepMix_Baseline(benchmark::State& state) { TriggerStepBaseline(state, Crowd::Mix); }
void BM_TriggerStepAllTriggers_Physics(benchmark::State& state) { TriggerStep(state, Crowd::AllTriggers); }
void BM_TriggerStepAllTriggers_Baseline(benchmark::State& state) { TriggerStepBaseline(state, Crowd::AllTriggers); }

}  // namespace

BENCHMARK(BM_TriggerStepMix_Physics)
    ->ArgsProduct({{10'000, 50'000}, {1, 8}})
    ->ArgNames({"", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TriggerStepMix_Baseline)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TriggerStepAllTriggers_Physics)
    ->ArgsProduct({{10'000, 50'000}, {1, 8}})
    ->ArgNames({"", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Every pair of 50k bodies is over a second a step; a couple of rounds say enough.
BENCHMARK(BM_TriggerStepAllTriggers_Baseline)->Arg(10'000)->Arg(50'000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace Velmora::Bench
