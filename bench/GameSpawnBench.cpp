// The fight's spawning in a crowded world: one frame of EnemySpawnSystem (a spawner due every
// frame, so each frame copies one enemy) with 10k and 100k enemies already alive. The time is per
// frame; the "enemies" counter is the crowd it ran beside.
//
// The enemy template carries what a baked melee enemy carries, so the copy moves as much data as
// in the game. The crowd stays at its size: the frame's new enemy is removed again outside the
// timed part.
//
// The baseline does the same frame by hand: the spawner as a plain struct, the same ring and pick
// draws, and the copy appended to a vector of enemy records.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/World.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/systems/spawning/EnemySpawnJob.h"
#include "game/systems/spawning/EnemySpawnSystem.h"

namespace Velmora::Bench {
namespace {

using namespace Velmora::Components;

constexpr float kFrame = 1.0f / 30.0f;

// A world with the spawn system, a target, one enemy kind, a spawner due every frame and
// `enemies` live copies of the kind, laid out as spawning leaves them.
struct SpawnWorld {
    Ecs::World World;
    Ecs::Entity Template;
    Ecs::Entity Spawner;
    double Elapsed = 0.0;

    explicit SpawnWorld(int enemies) {
        World.AddSystem<Systems::EnemySpawnSystem>();
        Ecs::EntityManager& manager = World.EntityManager();

        const Ecs::Entity target = manager.CreateEntity<TargetTag, Ecs::LocalTransform>();
        manager.SetComponentData(target, Ecs::LocalTransform::FromPosition(float3(5.0f, 0.0f, 5.0f)));

        Template = manager.CreateEntity<Ecs::TemplateTag, Ecs::LocalTransform, Ecs::LocalToWorld, EnemyTag,
                                        CommonEnemyTag, EnemyOffsetData, HealthData, TakeDamageBuffer, DestroyTag,
                                        InRangeTag, MoveTag, MoveStateTag, AttackStateTag, PlayStateTag,
                                        PauseStateTag, MeleeAttackerTag, RandomData, DamageRangeData, DamageData,
                                        DamageTimeData, AttackAnimationData>();
        manager.SetComponentData(Template, HealthData{{}, 100.0f, 100.0f});

        Spawner = manager.CreateEntity<EnemySpawnerTag, PlayStateTag, PauseStateTag, SpawnDistanceData,
                                       SpawnDynamicData, RandomData, EnemyEntitiesBuffer>();
        manager.SetComponentEnabled<PauseStateTag>(Spawner, false);
        manager.SetComponentData(Spawner, SpawnDistanceData{{}, 12.0f});
        SpawnDynamicData dynamic;
        dynamic.MaxTime = kFrame;
        dynamic.MaxCounter = 1 << 30;
        manager.SetComponentData(Spawner, dynamic);
        manager.SetComponentData(Spawner, RandomData{{}, RandomGenerator::FromSeed(42)});
        EnemyEntitiesBuffer entry;
        entry.Enemy = Template;
        entry.Probability = 1.0f;
        entry.CanSpawn = true;
        manager.GetBuffer<EnemyEntitiesBuffer>(Spawner).Add(entry);

        // Grown through the spawn job itself, so the crowd sits in the archetype that spawning fills.
        Ecs::EntityCommandBuffer ecb;
        SpawnDynamicData timer = dynamic;
        RandomData random = manager.GetComponentData<RandomData>(Spawner);
        Systems::EnemySpawnJob job;
        job.Ecb = &ecb;
        job.DeltaTime = kFrame;
        job.Target = float3(5.0f, 0.0f, 5.0f);
        auto list = manager.GetBuffer<EnemyEntitiesBuffer>(Spawner);
        for (int i = 0; i < enemies; ++i) job.Execute({{}, 12.0f}, timer, random, list.AsSpan(), PlayStateTag{});
        ecb.Playback(manager);
    }

    int Enemies() {
        return World.EntityManager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>()).CalculateEntityCount();
    }

    void Frame() {
        World.SetTime(Elapsed += kFrame, kFrame);
        World.UpdateSimulation();
    }
};

void EnemySpawnFrameEcs(benchmark::State& state) {
    const int enemies = int(state.range(0));
    SpawnWorld world(enemies);
    Ecs::EntityManager& manager = world.World.EntityManager();
    const Ecs::EntityQuery crowd = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag>());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Frame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        // The newest copy sits last in the chunk that last gained room, which is the crowd's last
        // chunk as long as only the newest copy is ever removed.
        Ecs::Entity newest;
        crowd.ForEachChunk([&](Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask&) {
            if (chunk.Count() > 0) newest = chunk.GetEntities().back();
        });
        manager.DestroyEntityAndRemains(newest);
    }
    if (world.Enemies() != enemies) state.SkipWithError("the crowd changed size");
    state.counters["enemies"] = double(enemies);
}

// What a spawned enemy is made of, as one record per enemy.
struct PlainEnemy {
    Ecs::LocalTransform Transform;
    Ecs::LocalToWorld World;
    EnemyOffsetData Offset;
    HealthData Health;
    TakeDamageBuffer PendingHits[8];
    int PendingHitCount = 0;
    RandomData Random;
    DamageRangeData Range;
    DamageData Damage;
    DamageTimeData Timer;
    AttackAnimationData Animation;
    AfterDyingCleanupData Remains;
    EnemyTagCleanupData Kind;
    uint16_t EnabledTags = 0;
};

void EnemySpawnFrameBaseline(benchmark::State& state) {
    const int enemies = int(state.range(0));
    std::vector<PlainEnemy> crowd(static_cast<size_t>(enemies));
    crowd.reserve(crowd.size() + 1);
    PlainEnemy prefab;
    prefab.Health = HealthData{{}, 100.0f, 100.0f};
    prefab.EnabledTags = 0x7F;
    std::vector<EnemyEntitiesBuffer> list(1);
    list[0].Probability = 1.0f;
    list[0].CanSpawn = true;
    SpawnDynamicData timer;
    timer.MaxTime = kFrame;
    timer.MaxCounter = 1 << 30;
    RandomData random{{}, RandomGenerator::FromSeed(42)};
    const SpawnDistanceData distance{{}, 12.0f};
    const float3 target(5.0f, 0.0f, 5.0f);

    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        timer.CurrentTime += kFrame;
        if (!(timer.MaxTime > timer.CurrentTime)) {
            timer.CurrentTime = 0.0f;
            const float3 point = Systems::EnemySpawnJob::GenerateRandomPosition(random, target, distance);
            const EnemyEntitiesBuffer& entry = list[size_t(Systems::EnemySpawnJob::GetRandomIndex(list, random))];
            PlainEnemy& enemy = crowd.emplace_back(prefab);
            enemy.Transform = Ecs::LocalTransform::FromPosition(point);
            enemy.Remains.Value = entry.ExpTypeIndex;
            enemy.Kind.ParticleType = entry.EnemyType;
            enemy.EnabledTags &= uint16_t(~0x7u);
            Systems::EnemySpawnJob::CounterProcess(timer, list);
        }
        benchmark::ClobberMemory();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        crowd.pop_back();
    }
    state.counters["enemies"] = double(enemies);
}

BENCHMARK(EnemySpawnFrameEcs)->Name("BM_EnemySpawnFrame_Ecs")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(EnemySpawnFrameBaseline)->Name("BM_EnemySpawnFrame_Baseline")->ArgName("enemies")->Arg(10'000)->Arg(100'000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmora::Bench
