// Instantiating a three-entity template 100k times: a root holding the LinkedEntityGroup
// [root, child, child] and two children whose BenchParent points at the root. Every copy gets its
// own group and parent fields remapped to the new entities. Items are instances (three entities
// each).
//
// The baseline copies the three structs of each instance into one vector and fixes the parent and
// group indices up to the new rows.
#include <array>
#include <memory>

#include "EcsBenchSupport.h"

namespace Velmora::Bench {
namespace {

Entity BuildTemplate(EntityManager& manager) {
    const Entity root = manager.CreateEntity<TemplateTag, BenchPosition>();
    const Entity left = manager.CreateEntity<TemplateTag, BenchPosition, BenchParent>();
    const Entity right = manager.CreateEntity<TemplateTag, BenchPosition, BenchParent>();
    manager.SetComponentData(root, BenchPosition{{}, 0.0f, 1.0f, 0.0f});
    manager.SetComponentData(left, BenchPosition{{}, -1.0f, 0.0f, 0.0f});
    manager.SetComponentData(right, BenchPosition{{}, 1.0f, 0.0f, 0.0f});
    manager.SetComponentData(left, BenchParent{{}, root});
    manager.SetComponentData(right, BenchParent{{}, root});
    auto group = manager.AddBuffer<LinkedEntityGroup>(root);
    for (Entity e : {root, left, right}) {
        LinkedEntityGroup link;
        link.Value = e;
        group.Add(link);
    }
    return root;
}

void InstantiateEcs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = std::make_unique<EntityManager>();
        const Entity root = BuildTemplate(*manager);
        std::vector<Entity> instances;
        state.ResumeTiming();
        manager->Instantiate(root, kInstances, instances);
        benchmark::DoNotOptimize(instances.data());
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kInstances);
}

struct PlainNode {
    BenchPosition Position;
    int32_t Parent = -1;                           // row of the root, -1 on roots
    std::array<int32_t, 3> Group = {-1, -1, -1};  // rows of the group, on roots only
};

void InstantiateBaseline(benchmark::State& state) {
    const std::array<PlainNode, 3> prefab = {
        PlainNode{BenchPosition{{}, 0.0f, 1.0f, 0.0f}, -1, {0, 1, 2}},
        PlainNode{BenchPosition{{}, -1.0f, 0.0f, 0.0f}, 0, {-1, -1, -1}},
        PlainNode{BenchPosition{{}, 1.0f, 0.0f, 0.0f}, 0, {-1, -1, -1}},
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto nodes = std::make_unique<std::vector<PlainNode>>();
        std::vector<int32_t> instances;
        state.ResumeTiming();
        for (int n = 0; n < kInstances; ++n) {
            const int32_t base = int32_t(nodes->size());
            for (const PlainNode& node : prefab) {
                PlainNode copy = node;
                if (copy.Parent >= 0) copy.Parent += base;
                if (copy.Group[0] >= 0)
                    for (int32_t& row : copy.Group) row += base;
                nodes->push_back(copy);
            }
            instances.push_back(base);
        }
        benchmark::DoNotOptimize(nodes->data());
        benchmark::DoNotOptimize(instances.data());
        state.PauseTiming();
        nodes.reset();
        state.ResumeTiming();
    }
    SetEntityRate(state, kInstances);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_Instantiate_Ecs/100k", InstantiateEcs)->UseRealTime();
    benchmark::RegisterBenchmark("BM_Instantiate_Baseline/100k", InstantiateBaseline)->UseRealTime();
    return true;
}();

}  // namespace
}  // namespace Velmora::Bench
