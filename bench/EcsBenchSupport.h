// Shared pieces of the entity-world benchmarks: the components they use, world setup and the
// thread limit. Every case comes in a pair, `BM_<Case>_Ecs` and `BM_<Case>_Baseline`, where the
// baseline does the same work by hand on plain std::vector arrays, so the ratio can be read off
// one run of the binary.
#pragma once

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <cstdint>
#include <vector>

#include "engine/ecs/EntityManager.h"

namespace Velmora::Bench {

using namespace Velmora::Ecs;

inline constexpr int kEntities = 1'000'000;
inline constexpr int kInstances = 100'000;
inline constexpr float kDeltaTime = 1.0f / 60.0f;

struct BenchPosition : IComponentData {
    float X = 0, Y = 0, Z = 0;
};
struct BenchVelocity : IComponentData {
    float X = 0, Y = 0, Z = 0;
};
// Enableable tag the filtered loops require.
struct BenchActive : IComponentData, IEnableableComponent {};
// The component added and removed by the structural case.
struct BenchExtra : IComponentData {
    float Value = 0;
};
// Points a child of a linked group at its root.
struct BenchParent : IComponentData {
    Entity Value;
    void VisitEntities(auto&& visit) { visit(Value); }
};

// Plain-array layout the baselines use: the same structs, one std::vector per component.
struct PlainBodies {
    std::vector<BenchPosition> Positions;
    std::vector<BenchVelocity> Velocities;

    explicit PlainBodies(int count) : Positions(size_t(count)), Velocities(size_t(count)) {
        for (int i = 0; i < count; ++i) Velocities[size_t(i)] = Seed(i);
    }
    static BenchVelocity Seed(int i) {
        BenchVelocity v;
        v.X = 1.0f + float(i & 7);
        v.Y = 0.5f;
        v.Z = -1.0f;
        return v;
    }
};

// Creates `count` entities with the given types in creation order (so they fill the chunks in
// order, each chunk as full as it can hold), seeds their velocities like PlainBodies does and returns their handles.
inline std::vector<Entity> CreateBodies(EntityManager& manager, std::span<const TypeIndex> types, int count) {
    std::vector<Entity> entities;
    manager.CreateEntities(types, count, &entities);
    for (int i = 0; i < count; ++i) manager.SetComponentData(entities[size_t(i)], PlainBodies::Seed(i));
    return entities;
}

// Pins the worker count for the duration of one benchmark run.
class ThreadLimit {
public:
    explicit ThreadLimit(int64_t threads)
        : _control(tbb::global_control::max_allowed_parallelism, size_t(threads)) {}

private:
    tbb::global_control _control;
};

inline void SetEntityRate(benchmark::State& state, int64_t perIteration) {
    state.SetItemsProcessed(int64_t(state.iterations()) * perIteration);
}

}  // namespace Velmora::Bench
