/*
 * Builds a snapshot of the fight from entity queries. The spawners decide whether there is a
 * report at all; the enemies' positions are then copied into one list that serves the count, the
 * closest pair and the mean distance. Figures that need a lone target or player keep their
 * defaults otherwise.
 */
#include "game/FightReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ecs/TransformComponents.h"
#include "game/ClosestGroundPair.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/SpawnerComponents.h"

namespace Velmora {

namespace {

float GroundDistance(const float3& a, const float3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

std::optional<FightReport> FightReport::Read(Ecs::EntityManager& manager) {
    using namespace Components;
    const Ecs::EntityQuery spawners =
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemySpawnerTag, SpawnDynamicData>());
    if (spawners.IsEmpty()) return std::nullopt;
    FightReport report;
    // With several spawners the furthest one counts: levels 2 and 4 report wave 5.
    spawners.ForEach([&report](const SpawnDynamicData& dynamic) { report.Wave = std::max(report.Wave, dynamic.WaveLevel + 1); });

    std::vector<float3> enemies;
    manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag, Ecs::LocalTransform>())
        .ForEach([&enemies](const Ecs::LocalTransform& pose) { enemies.push_back(pose.Position); });
    report.Enemies = int(enemies.size());

    // Counting in slots indexed by the kind's value yields the value order without sorting; a kind
    // needs a value below 256 to have a slot.
    std::array<int, 256> byKind{};
    // This query asks for the cleanup data instead of a transform, so its total matches Enemies
    // only while enemies have both.
    manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag, EnemyTagCleanupData>())
        .ForEach([&byKind](const EnemyTagCleanupData& kind) { ++byKind[size_t(kind.ParticleType)]; });
    for (size_t kind = 0; kind < byKind.size(); ++kind)
        if (byKind[kind] > 0) report.EnemiesByKind.emplace_back(Enums::SkillParticleType(kind), byKind[kind]);


    // A result of 0 can also mean that there were fewer than two enemies.
    report.ClosestEnemies = ClosestGroundPair(enemies);

    const Ecs::EntityQuery targets = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag, Ecs::LocalTransform>());
    // GetSingleton is for exactly one match, and an empty list would divide by zero.
    if (targets.CalculateEntityCount() == 1 && !enemies.empty()) {
        const float3 target = targets.GetSingleton<Ecs::LocalTransform>().Position;
        double sum = 0;
        for (const float3& p : enemies) sum += GroundDistance(p, target);
        report.MeanTargetDistance = float(sum / double(enemies.size()));
    }

    // None or several matches leave HasPlayer false and both health values 0.
    const Ecs::EntityQuery players = manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, HealthData>());
    if (players.CalculateEntityCount() == 1) {
        const HealthData health = players.GetSingleton<HealthData>();
        report.HasPlayer = true;
        report.Health = health.CurrentHealth;
        report.MaxHealth = health.MaxHealth;
    }
    return report;
}

}  // namespace Velmora
