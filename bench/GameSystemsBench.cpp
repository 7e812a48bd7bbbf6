// The fight's per-enemy systems in a crowded world: one frame of EnemyStateChangerSystem,
// ApplyDamageSystem and DestroySystem beside 10k and 100k enemies. Time is per frame; the
// "enemies" counter is the crowd it ran over, so the cost per enemy is time / enemies and should
// not grow with the crowd. The spawn frame is GameSpawnBench.cpp.
//
// The crowd is the real one: assets/Scenes/Game.json is loaded and baked, and the enemies are
// made by the spawn job from the scene's own spawn list (every row unlocked, as late in a fight),
// so each copy carries what a spawned enemy carries and sits in the archetypes spawning fills.
// One enemy in eight stands within its reach of the player, the rest walk.
//
// Each baseline does the same per-enemy work by hand on plain arrays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "engine/navigation/AgentBody.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "bench/EnemyCrowd.h"
#include "bench/TemporaryPreferences.h"
#include "game/GameTypes.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/DestroySystem.h"
#include "game/systems/state/EnemyStateChangerSystem.h"

namespace Velmora::Bench {
namespace {

using namespace Velmora::Components;

constexpr float kFrame = 1.0f / 30.0f;

// The Game scene baked into a world that runs only the system under test, plus the crowd.
struct FightWorld {
    TemporaryPreferences Preferences;
    Ecs::World World;
    Scenes::SceneRuntime Scenes;
    Scenes::SceneBaker Baker{World.EntityManager()};
    std::unique_ptr<EnemyCrowd> Crowd;
    double Elapsed = 0.0;

    template <class TSystem>
    static std::unique_ptr<FightWorld> With(int enemies) {
        auto world = std::make_unique<FightWorld>(enemies);
        world->World.AddSystem<TSystem>();
        return world;
    }

    explicit FightWorld(int enemies) {
        RegisterGameTypes();
        Scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
        Baker.SetTemplateBuilder(
            [](const std::string& path, Scenes::SceneRuntime&, Scenes::Scene& scratch) -> Scenes::SceneObject& {
                return Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
            });
        Baker.Attach(Scenes);
        Scenes.LoadScene("Game");

        Ecs::EntityManager& manager = Manager();
        // Only the systems benchmarked run, so nothing keeps the baked player's removal switch off.
        manager.SetComponentEnabled<DestroyTag>(manager.GetSingletonEntity<PlayerTag>(), false);
        Crowd = std::make_unique<EnemyCrowd>(manager);
        Spawn(enemies);
    }

    Ecs::EntityManager& Manager() { return World.EntityManager(); }

    // Copies `count` enemies onto the ring; one in eight stands within its reach of the player.
    void Spawn(int count) {
        int index = 0;
        for (const Ecs::Entity enemy : Crowd->Spawn(count)) {
            if (index++ % 8 != 0) continue;
            Manager().GetComponentDataRW<Ecs::LocalTransform>(enemy).Position = float3(0.5f, 0.0f, 0.5f);
        }
    }

    int Enemies() {
        return Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>()).CalculateEntityCount();
    }

    double TimedFrame() {
        World.SetTime(Elapsed += kFrame, kFrame);
        const auto start = std::chrono::steady_clock::now();
        World.Update();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void StateChangerFrameEcs(benchmark::State& state) {
    const int enemies = int(state.range(0));
    const auto world = FightWorld::With<Systems::EnemyStateChangerSystem>(enemies);
    for (auto _ : state) state.SetIterationTime(world->TimedFrame());
    if (world->Enemies() != enemies) state.SkipWithError("the crowd changed size");
    state.counters["enemies"] = double(enemies);
}

// Every enemy takes one hit a frame; health is high enough that none dies, so every frame
// applies the same work.
void ApplyDamageFrameEcs(benchmark::State& state) {
    const int enemies = int(state.range(0));
    const auto world = FightWorld::With<Systems::ApplyDamageSystem>(enemies);
    const Ecs::EntityQuery crowd = world->Manager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>());
    crowd.ForEach([](HealthData& health) { health.CurrentHealth = 1e9f; });
    for (auto _ : state) {
        crowd.ForEach([](Ecs::DynamicBuffer<TakeDamageBuffer> hits) { hits.Add({{}, 1.0f}); });
        state.SetIterationTime(world->TimedFrame());
    }
    if (world->Enemies() != enemies) state.SkipWithError("an enemy died");
    state.counters["enemies"] = double(enemies);
}

// One enemy in a hundred is marked each frame, as a busy fight kills them; their remains are
// freed and as many new enemies spawned outside the timed part, so the crowd holds its size.
void DestroyFrameEcs(benchmark::State& state) {
    const int enemies = int(state.range(0));
    const int marked = enemies / 100;
    const auto world = FightWorld::With<Systems::DestroySystem>(enemies);
    Ecs::EntityManager& manager = world->Manager();
    const Ecs::EntityQuery crowd = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>());
    const Ecs::EntityQuery remains = manager.CreateEntityQuery(
        Ecs::EntityQueryDesc().WithAll<EnemyTagCleanupData>().WithAbsent<Ecs::LocalTransform>());
    for (auto _ : state) {
        std::vector<Ecs::Entity> alive = crowd.ToEntityArray();
        for (int i = 0; i < marked; ++i) manager.SetComponentEnabled<DestroyTag>(alive[size_t(i) * 97 % alive.size()], true);
        state.SetIterationTime(world->TimedFrame());
        for (const Ecs::Entity dead : remains.ToEntityArray()) manager.DestroyEntityAndRemains(dead);
        world->Spawn(enemies - world->Enemies());
    }
    if (world->Enemies() != enemies) state.SkipWithError("the crowd changed size");
    state.counters["enemies"] = double(enemies);
    state.counters["destroyed"] = double(marked);
}

// The baselines keep each enemy's data the systems touch as arrays, one per component.
struct PlainCrowd {
    std::vector<float3> Positions;
    std::vector<float> Ranges;
    std::vector<float> AttackTimes;
    std::vector<Navigation::AgentBody> Agents;
    std::vector<uint8_t> Attacking, Moving, Destroy;
    std::vector<float> Health;
    std::vector<std::vector<float>> Hits;

    explicit PlainCrowd(int count)
        : Positions(size_t(count), float3(14.0f, 0.0f, 3.0f)), Ranges(size_t(count), 1.2f),
          AttackTimes(size_t(count), 0.5f), Agents(size_t(count)), Attacking(size_t(count), 1), Moving(size_t(count), 1),
          Destroy(size_t(count), 0), Health(size_t(count), 1e9f), Hits(size_t(count)) {
        for (size_t i = 0; i < Positions.size(); i += 8) Positions[i] = float3(0.5f, 0.0f, 0.5f);
        for (auto& hits : Hits) hits.reserve(8);
    }
};

void StateChangerFrameBaseline(benchmark::State& state) {
    PlainCrowd crowd(int(state.range(0)));
    const float3 target(0.0f);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < crowd.Positions.size(); ++i) {
            const float3 d = target - crowd.Positions[i];
            const bool inReach = d.x * d.x + d.y * d.y + d.z * d.z < crowd.Ranges[i] * crowd.Ranges[i];
            if (inReach) {
                crowd.Agents[i].Stop();
            } else {
                crowd.AttackTimes[i] = 0.0f;
            }
            crowd.Attacking[i] = inReach;
            crowd.Moving[i] = !inReach;
        }
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["enemies"] = double(state.range(0));
}

void ApplyDamageFrameBaseline(benchmark::State& state) {
    PlainCrowd crowd(int(state.range(0)));
    for (auto _ : state) {
        for (auto& hits : crowd.Hits) hits.push_back(1.0f);
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < crowd.Health.size(); ++i) {
            for (const float hit : crowd.Hits[i]) crowd.Health[i] -= hit;
            crowd.Hits[i].clear();
            if (crowd.Health[i] <= 0.0f) crowd.Destroy[i] = 1;
        }
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["enemies"] = double(state.range(0));
}

// Scans the flags and removes the marked records by moving the last one into the hole.
void DestroyFrameBaseline(benchmark::State& state) {
    const int enemies = int(state.range(0));
    const int marked = enemies / 100;
    PlainCrowd crowd(enemies);
    for (auto _ : state) {
        for (int i = 0; i < marked; ++i) crowd.Destroy[size_t(i) * 97 % crowd.Destroy.size()] = 1;
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < crowd.Destroy.size();) {
            if (!crowd.Destroy[i]) {
                ++i;
                continue;
            }
            crowd.Positions[i] = crowd.Positions.back();
            crowd.Positions.pop_back();
            crowd.Health[i] = crowd.Health.back();
            crowd.Health.pop_back();
            crowd.Destroy[i] = crowd.Destroy.back();
            crowd.Destroy.pop_back();
        }
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        crowd.Positions.resize(size_t(enemies), float3(14.0f, 0.0f, 3.0f));
        crowd.Health.resize(size_t(enemies), 1e9f);
        crowd.Destroy.resize(size_t(enemies), 0);
    }
    state.counters["enemies"] = double(enemies);
    state.counters["destroyed"] = double(marked);
}

BENCHMARK(StateChangerFrameEcs)->Name("BM_EnemyStateChangerFrame_Ecs")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StateChangerFrameBaseline)->Name("BM_EnemyStateChangerFrame_Baseline")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyDamageFrameEcs)->Name("BM_ApplyDamageFrame_Ecs")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyDamageFrameBaseline)->Name("BM_ApplyDamageFrame_Baseline")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DestroyFrameEcs)->Name("BM_DestroyFrame_Ecs")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DestroyFrameBaseline)->Name("BM_DestroyFrame_Baseline")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Bench
