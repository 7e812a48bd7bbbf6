// One whole frame of a fight beside a crowd of 1k, 10k and 50k enemies: every system of the world and
// every script of the Game scene (the player's limbs attacking, scene physics, tweens, sound and
// particles through a silent, undrawn session), as a headless run has it; only drawing is left
// out. The enemies are the spawn list's own kinds on the ring around the player. Time is per frame
// at 1 and 8 worker threads. The player is made too tough to die, so the fight never tears down
// in the middle of a measurement, the enemies killed during a frame are replaced outside the
// timed part, so the crowd holds its size, and level-ups do not halt the fight for a skill pick.
// The second case has every skill at its top level: each is picked on the scene's own skill
// controllers as often as a fight's offers allow before the crowd arrives, so arrows, clouds, strikes,
// the shield, guards and the guardian all act in the frames measured.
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
#include "game/frontend/managers/GameManager.h"
#include "game/frontend/skills/SkillManager.h"
#include "tests/support/LimbAreaSeeds.h"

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

// A skill is offered until an offer finds it at MaxUsagePerItem picks, so its last pick takes it
// one past that: the top level a fight reaches.
constexpr int32_t kTopLevel = Skills::SkillManager::MaxUsagePerItem + 1;

// Picks every skill of the scene up to the top level, the way the panel's pick does; false when
// the scene has no skills or a pick reached nothing (logged by the skill).
bool ApplyEverySkillToItsTop(GameSession& session) {
    auto* skills = session.Scenes.FindObjectOfType<Skills::SkillManager>();
    if (!skills || skills->GetAllSkills().empty()) return false;
    for (auto* skill : skills->GetAllSkills()) {
        while (skill->GetLevel() < kTopLevel) {
            const int32_t before = skill->GetLevel();
            skill->ApplyEffect();
            if (skill->GetLevel() == before) return false;
        }
    }
    return true;
}

void FightFrame(benchmark::State& state, bool allSkills) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int enemies = int(state.range(0));
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, size_t(state.range(1)));

    TemporaryPreferences preferences;
    // The player carries what the tests arm it with: two blades and a mortar.
    Tests::SeedLimbAreas(Tests::TwoBladesAndAMortar());
    RegisterGameTypes();
    auto session = std::make_unique<GameSession>(true);
    // The same bake on every run, so that runs compare.
    session->UseSeed(14);
    session->Load("Game");
    // A crowd this size brings a level-up every few seconds, and each would halt the world until
    // a pick: the frames measured are the fight's, so level-ups go unanswered and unhalted.
    if (auto* game = session->Scenes.FindObjectOfType<Managers::GameManager>()) game->SetEnabled(false);
    for (int i = 0; i < kWarmUpFrames; ++i) session->Loop.RunFrame(kFrame);
    if (allSkills) {
        if (!ApplyEverySkillToItsTop(*session)) {
            state.SkipWithError("the Game scene's skills could not all be raised to their top level");
            return;
        }
        // The fight's systems take the hand-overs on their next updates: guards, the guardian,
        // the shield and the timers come into being before the timing starts.
        for (int i = 0; i < kWarmUpFrames; ++i) session->Loop.RunFrame(kFrame);
    }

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

BENCHMARK_CAPTURE(FightFrame, NoSkills, false)->Name("BM_FightFrame")->ArgNames({"enemies", "threads"})
    ->Args({1'000, 1})->Args({1'000, 8})->Args({10'000, 1})->Args({10'000, 8})->Args({50'000, 1})->Args({50'000, 8})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(FightFrame, AllSkills, true)->Name("BM_FightFrameAllSkills")->ArgNames({"enemies", "threads"})
    ->Args({10'000, 1})->Args({10'000, 8})->Args({50'000, 1})->Args({50'000, 8})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace Velmora::Bench
