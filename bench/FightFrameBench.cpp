// One whole frame of a fight beside a crowd of 1k, 10k and 50k enemies: every system of the world and
// every script of the Game scene (the player's limbs attacking, scene physics, tweens, sound and
// particles through a silent, undrawn session), as a headless run has it; only drawing is left
// out. The enemies are the spawn list's own kinds on the ring around the player. Time is per frame
// at 1 and 8 worker threads. The player is made too tough to die, so the fight never tears down
// in the middle of a measurement, and the enemies killed during a frame are replaced outside the
// timed part, so the crowd holds its size.
#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/EnemyCrowd.h"
#include "bench/TemporaryPreferences.h"
#include "game/FightReport.h"
#include "game/GameTypes.h"
#include "game/app/GameSession.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Bench {
namespace {

using namespace Velmora::Components;

constexpr float kFrame = 1.0f / 30.0f;
// Frames run before the crowd arrives: the scene starts, limbs get their entities, the player
// its health.
constexpr int kWarmUpFrames = 10;

int LiveEnemies(Ecs::EntityManager& manager) {
    return manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>()).CalculateEntityCount();
}

void FightFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int enemies = int(state.range(0));
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, size_t(state.range(1)));

    TemporaryPreferences preferences;
    RegisterGameTypes();
    auto session = std::make_unique<GameSession>(true);
    // The same bake on every run, so that runs compare.
    session->UseSeed(14);
    session->Load("Game");
    for (int i = 0; i < kWarmUpFrames; ++i) session->Loop.RunFrame(kFrame);

    Ecs::EntityManager& manager = session->World.EntityManager();
    const Ecs::Entity player = manager.GetSingletonEntity<PlayerTag>();
    manager.SetComponentData(player, HealthData{{}, 1e9f, 1e9f});
    EnemyCrowd crowd(manager);
    crowd.Spawn(enemies - LiveEnemies(manager));

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session->Loop.RunFrame(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!manager.Exists(player)) {
            state.SkipWithError("the player died");
            break;
        }
        crowd.Spawn(enemies - LiveEnemies(manager));
    }
    state.counters["enemies"] = double(LiveEnemies(manager));
    session.reset();
}

// The headless run's fight report (wave, enemies, closest two, mean distance) beside the crowd.
void FightReportRead(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, size_t(state.range(1)));
    TemporaryPreferences preferences;
    RegisterGameTypes();
    auto session = std::make_unique<GameSession>(true);
    session->UseSeed(14);
    session->Load("Game");
    for (int i = 0; i < kWarmUpFrames; ++i) session->Loop.RunFrame(kFrame);
    Ecs::EntityManager& manager = session->World.EntityManager();
    EnemyCrowd crowd(manager);
    crowd.Spawn(int(state.range(0)) - LiveEnemies(manager));
    // A few frames spread the spawned crowd as a fight would.
    for (int i = 0; i < 30; ++i) session->Loop.RunFrame(kFrame);
    for (auto _ : state) benchmark::DoNotOptimize(FightReport::Read(manager));
    state.counters["enemies"] = double(LiveEnemies(manager));
    session.reset();
}

BENCHMARK(FightReportRead)->Name("BM_FightReport")->ArgNames({"enemies", "threads"})
    ->Args({50'000, 1})->Args({50'000, 8})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(FightFrame)->Name("BM_FightFrame")->ArgNames({"enemies", "threads"})
    ->Args({1'000, 1})->Args({1'000, 8})->Args({10'000, 1})->Args({10'000, 8})->Args({50'000, 1})->Args({50'000, 8})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace Velmora::Bench
