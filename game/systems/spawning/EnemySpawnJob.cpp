#include "game/systems/spawning/EnemySpawnJob.h"

#include <algorithm>
#include <cmath>

#include "engine/ecs/TransformComponents.h"
#include "game/components/EnemyComponents.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

constexpr float TwoPi = 6.2831855f;
constexpr float RingWidth = 10.0f;
constexpr float OriginClearance = 0.1f;
constexpr float WaveCountGrowth = 1.1f;
constexpr float WaveTimeFactor = 0.75f;
constexpr float ShortestInterval = 0.05f;

}  // namespace

void EnemySpawnJob::operator()(Ecs::Entity spawner, const SpawnDistanceData& distance, SpawnDynamicData& dynamic,
                               RandomData& random, Ecs::DynamicBuffer<EnemyEntitiesBuffer> enemies,
                               const PlayStateTag& play) {
    if (enemies.IsEmpty()) {
        if (EmptyLists) EmptyLists->push_back(spawner);
        return;
    }
    Execute(distance, dynamic, random, enemies.AsSpan(), play);
}

void EnemySpawnJob::Execute(const SpawnDistanceData& distance, SpawnDynamicData& dynamic, RandomData& random,
                            std::span<EnemyEntitiesBuffer> enemies, const PlayStateTag&) {
    dynamic.CurrentTime += DeltaTime;
    if (dynamic.MaxTime > dynamic.CurrentTime) return;
    // The surplus is dropped on purpose: a long frame yields one enemy, not a burst.
    dynamic.CurrentTime = 0.0f;

    const float3 point = GenerateRandomPosition(random, Target, distance);
    const EnemyEntitiesBuffer& entry = enemies[size_t(GetRandomIndex(enemies, random))];

    const Ecs::Entity enemy = Ecb->Instantiate(entry.Enemy);
    Ecs::LocalTransform transform;
    transform.Position = point;
    Ecb->AddComponent(enemy, transform);
    // Cleanup components do not survive instantiation, so each copy gets its own remains record.
    AfterDyingCleanupData remains;
    remains.Value = entry.ExpTypeIndex;
    Ecb->AddComponent(enemy, remains);
    EnemyTagCleanupData kind;
    kind.ParticleType = entry.EnemyType;
    Ecb->AddComponent(enemy, kind);
    Ecb->SetComponentEnabled<DestroyTag>(enemy, false);
    Ecb->SetComponentEnabled<AttackStateTag>(enemy, false);
    Ecb->SetComponentEnabled<InRangeTag>(enemy, false);

    CounterProcess(dynamic, enemies);
}

float3 EnemySpawnJob::GenerateRandomPosition(RandomData& random, float3 target, const SpawnDistanceData& distance) {
    RandomGenerator generator = random.Random;
    float3 point;
    do {
        const float angle = generator.NextFloat(0.0f, TwoPi);
        const float radius = generator.NextFloat(distance.MaxDistance, distance.MaxDistance + RingWidth);
        const float cosine = float(std::cos(double(angle)));
        const float sine = float(std::sin(double(angle)));
        point = float3(target.x + cosine * radius, target.y, target.z + sine * radius);
    } while (glm::length(point) < OriginClearance);
    random.Random = generator;
    return point;
}

int EnemySpawnJob::GetRandomIndex(std::span<const EnemyEntitiesBuffer> enemies, RandomData& random) {
    float total = 0.0f;
    for (const EnemyEntitiesBuffer& entry : enemies)
        if (entry.CanSpawn) total += entry.Probability;

    const float r = random.Random.NextFloat();
    float running = 0.0f;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (!enemies[i].CanSpawn) continue;
        running += enemies[i].Probability / total;
        if (running >= r) return int(i);
    }
    // No entry enabled, or rounding left the last running sum below the draw.
    return 0;
}

int32_t EnemySpawnJob::NextWaveCount(int32_t count) { return int32_t(float(count) * WaveCountGrowth); }

void EnemySpawnJob::CounterProcess(SpawnDynamicData& dynamic, std::span<EnemyEntitiesBuffer> enemies) {
    dynamic.CurrentCounter += 1;
    if (dynamic.CurrentCounter < dynamic.MaxCounter) return;

    dynamic.MaxCounter = NextWaveCount(dynamic.MaxCounter);
    dynamic.CurrentCounter = 0;
    const float shortened = dynamic.MaxTime * WaveTimeFactor;
    // Written as "not at least" so that a NaN interval lands on the floor too.
    dynamic.MaxTime = !(shortened >= ShortestInterval) ? ShortestInterval : shortened;
    dynamic.WaveLevel += 1;

    const int length = int(enemies.size());
    const int limit = std::min(dynamic.WaveLevel, length);
    for (int p = 0; p < limit; ++p) {
        EnemyEntitiesBuffer& entry = enemies[size_t(p)];
        if (entry.CanSpawn) continue;
        // Positions outside the list are refused when the spawner is baked; a list made in code
        // that slips one through must still not write past its end.
        const int off = entry.DisableId;
        if (off >= 0 && off < length && enemies[size_t(off)].CanSpawn) enemies[size_t(off)].CanSpawn = false;
        entry.CanSpawn = true;
    }
}

}  // namespace Velmora::Systems
