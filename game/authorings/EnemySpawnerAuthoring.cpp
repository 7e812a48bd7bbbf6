#include "game/authorings/EnemySpawnerAuthoring.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "engine/navigation/AgentSettings.h"
#include "engine/scene/FieldRange.h"
#include "game/authorings/BakeChecks.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/systems/spawning/EnemySpawnJob.h"

namespace Velmora::Authorings {

namespace {

constexpr const char* Name = "EnemySpawnerAuthoring";

std::string Row(size_t index) { return "SpawnDatas[" + std::to_string(index) + "]"; }

// A row that switches off another which does not switch it off in turn takes that row away for a
// wave at most, so the mix never settles; a row inserted ahead of a pair does that to the pair.
void WarnOfUnpairedSwitches(const std::vector<EnemySpawnData>& rows, const std::string& file, const Scenes::SceneObject& object) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t other = rows[i].DisableId;
        if (other == -1 || rows[size_t(other)].DisableId == int32_t(i)) continue;
        Log::Warn("{}object '{}', component '{}', field '{}.DisableId': row {} switches off row {}, which does not switch row {} "
                  "off in turn, so the two never settle as a replacement pair (DisableId is a position in the list: did a row move?)",
                  file.empty() ? std::string() : file + ": ", object.Name(), Name, Row(i), i, other, i);
    }
}

// The growth of a wave is rounded down, so a small opening wave stays that small all fight long.
void WarnOfWavesThatNeverGrow(int32_t startCount, const std::string& file, const Scenes::SceneObject& object) {
    if (Systems::EnemySpawnJob::NextWaveCount(startCount) > startCount) return;
    int32_t growing = std::max(startCount, 1);
    while (Systems::EnemySpawnJob::NextWaveCount(growing) <= growing) ++growing;
    Log::Warn("{}object '{}', component '{}', field 'StartMaxEnemySpawnCount': {} spawns a wave never grows, since each wave adds "
              "a share rounded down; {} is the smallest start count whose waves grow",
              file.empty() ? std::string() : file + ": ", object.Name(), Name, startCount, growing);
}

// The spawn-weighted mean experience tier of the rows switched on: the designer's own ranking of
// how hard a wave's mix is.
float MeanTier(const std::vector<Components::EnemyEntitiesBuffer>& list) {
    float weight = 0.0f, tiers = 0.0f;
    for (const Components::EnemyEntitiesBuffer& entry : list)
        if (entry.CanSpawn) {
            weight += entry.Probability;
            tiers += entry.Probability * float(entry.ExpTypeIndex);
        }
    return weight > 0.0f ? tiers / weight : 0.0f;
}

// Replays the waves with the spawner's own rule until every row has come up and the mix has had
// a wave to settle, and warns of the first wave whose mix is easier than the one before.
void WarnOfEasierWaves(std::vector<Components::EnemyEntitiesBuffer> list, const std::string& file, const Scenes::SceneObject& object) {
    Components::SpawnDynamicData dynamic{};
    float tier = MeanTier(list);
    for (int32_t wave = 1; wave <= int32_t(list.size()) + 1; ++wave) {
        // One more spawn finishes the wave.
        dynamic.MaxCounter = 1;
        dynamic.CurrentCounter = 0;
        Systems::EnemySpawnJob::CounterProcess(dynamic, list);
        const float next = MeanTier(list);
        if (next < tier - 1e-4f) {
            Log::Warn("{}object '{}', component '{}', field 'SpawnDatas': wave {} brings an easier mix than wave {} (mean "
                      "experience tier {:.2f} after {:.2f}): check the rows' order and DisableId pairs",
                      file.empty() ? std::string() : file + ": ", object.Name(), Name, wave + 1, wave, next, tier);
            return;
        }
        tier = next;
    }
}

}  // namespace

void EnemySpawnerBaker::Bake(const EnemySpawnerAuthoring& authoring) {
    using namespace Components;
    const Scenes::SceneObject& object = authoring.Owner();
    const std::vector<EnemySpawnData>& rows = authoring.SpawnDatas;
    for (size_t i = 0; i < rows.size(); ++i) {
        RequireTemplate(rows[i].Template, Name, object, Row(i) + ".Template");
        const int32_t disable = rows[i].DisableId;
        if (disable != -1 && (disable < 0 || size_t(disable) >= rows.size()))
            RefuseBake(Name, object,
                       Row(i) + ".DisableId is " + std::to_string(disable) +
                           ", which is neither -1 nor a position in SpawnDatas (0 to " +
                           std::to_string(rows.size() - 1) + ")");
    }

    WarnOfUnpairedSwitches(rows, File(), object);
    WarnOfWavesThatNeverGrow(authoring.StartMaxEnemySpawnCount, File(), object);

    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::None);
    AddComponent<EnemySpawnerTag>(entity);
    AddComponent<PauseStateTag>(entity);
    AddComponent<PlayStateTag>(entity);
    // Adding the entity's index and version keeps two spawners baked from one fresh draw apart.
    const uint32_t seed = NextSeed() + uint32_t(entity.Index) + uint32_t(entity.Version);
    AddComponent(entity, RandomData{{}, RandomGenerator::FromSeed(seed)});
    AddComponent(entity, SpawnDistanceData{{}, authoring.MaxDistance});
    AddComponent(entity, SpawnDynamicData{{}, authoring.MaxTime, 0.0f, authoring.StartMaxEnemySpawnCount, 0, 0});

    // Templates bake in full on first request, so what they carry can be checked here.
    std::vector<Ecs::Entity> enemies;
    enemies.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string subject = Row(i) + ".Template '" + rows[i].Template.Path + "'";
        const Ecs::Entity enemy = GetTemplateEntity(rows[i].Template.Path, Scenes::TransformUsageFlags::Dynamic);
        MissingComponents spawned;
        spawned.Note(HasComponent<DestroyTag>(enemy), "DestroyTag");
        spawned.Note(HasComponent<AttackStateTag>(enemy), "AttackStateTag");
        spawned.Note(HasComponent<InRangeTag>(enemy), "InRangeTag");
        RefuseIfLacking(spawned, Name, object, subject, "which spawning switches off on every copy");
        // A range enemy without a shot would stand at its range and never attack.
        MissingComponents shooter;
        if (HasComponent<RangeAttackerTag>(enemy))
            shooter.Note(HasComponent<ProjectileEntityData>(enemy), "ProjectileEntityData");
        RefuseIfLacking(shooter, Name, object, subject,
                        "which names the shot a range enemy fires (a ProjectileSpawnerAuthoring adds it)");
        // An enemy attacks only while strictly closer than its reach, so an agent that comes to
        // rest at or beyond it parks there for good.
        if (HasComponent<Navigation::AgentSettings>(enemy) && HasComponent<DamageRangeData>(enemy)) {
            const float stopping = GetComponent<Navigation::AgentSettings>(enemy).StoppingDistance;
            const float reach = GetComponent<DamageRangeData>(enemy).AttackRange;
            if (!(stopping < reach))
                RefuseBake(Name, object,
                           subject + ": the agent's StoppingDistance " + Scenes::FieldRange::Number(stopping) +
                               " is not below the AttackRange " + Scenes::FieldRange::Number(reach) +
                               ", so the enemy stops out of reach and never attacks");
        }
        enemies.push_back(enemy);
    }

    // Buffers are fetched after the last template bake: baking moves entities between chunks.
    std::vector<EnemyEntitiesBuffer> entries;
    entries.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const EnemySpawnData& row = rows[i];
        entries.push_back(EnemyEntitiesBuffer{{}, row.Id, enemies[i], row.Probability, row.CanSpawn,
                                              int32_t(row.ExpCollectableType), row.DisableId, row.EnemyType});
    }
    auto list = AddBuffer<EnemyEntitiesBuffer>(entity);
    for (const EnemyEntitiesBuffer& entry : entries) list.Add(entry);
    WarnOfEasierWaves(std::move(entries), File(), object);
}

}  // namespace Velmora::Authorings
