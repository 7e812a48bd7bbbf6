/*
 * Processes the remains of destroyed enemies in one pass whose order matters. Tables, generators
 * and remains are first copied into members; the drop methods work from those copies, advance the
 * generators and record their changes in one command buffer. Then the generators are written back,
 * the buffer is played back, and the listeners are told last, from the copied list, because the
 * remains are gone by then. With no player only the removal and the notification run.
 */
#include "game/systems/damage/EnemyAfterDyingSystem.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBus.h"
#include "game/enums/UltiCollectableType.h"
#include "game/events/SkillParticleTriggerEvent.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

const float3 SpecialOffset(0.0f, 1.5f, 0.0f);
const float3 ExpOffset(0.0f, 1.5f, 0.0f);
const float3 GoldOffset(0.0f, 1.0f, 0.0f);

template <class Row>
void CopyRows(Ecs::EntityManager& manager, Ecs::Entity holder, std::vector<Row>& rows) {
    const auto buffer = manager.GetBuffer<Row>(holder).AsSpan();
    rows.assign(buffer.begin(), buffer.end());
}

}  // namespace

// Logs only on the change from no problem to problem: calls with true, true, false, true log at
// the first and the fourth. The message is not built at all while the problem lasts.
template <class Message>
void EnemyAfterDyingSystem::Report::Set(bool problem, Message&& message) {
    if (problem && !Active) Log::Error("EnemyAfterDyingSystem: {}", message());
    Active = problem;
}

void EnemyAfterDyingSystem::OnCreate(Ecs::SystemState& state) {
    _manager = &state.EntityManager();
    // A living enemy still has its LocalTransform, so its absence is what tells remains apart. The
    // drops made below get AfterDyingCleanupData as well, but no EnemyTagCleanupData from here, so
    // asking for both tells enemies from drops.
    _destroyedEnemyQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                                    .WithAll<AfterDyingCleanupData, EnemyTagCleanupData>()
                                                    .WithAbsent<Ecs::LocalTransform>());
    _expTableQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<ExpCollectableDataHolderBuffer>());
    _goldTableQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<GoldCollectableDataHolderBuffer>());
    _goldGeneratorQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<GoldCollectableRandomTag, RandomData>());
    _specialTableQuery =
        state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<UltiCollectableDataHolderTag, RandomData, UltiCollectableBuffer>());
    _playerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    state.RequireForUpdate(_destroyedEnemyQuery);
}

void EnemyAfterDyingSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    _manager = &manager;
    // The teardown's enemies need no tables: once the player is gone nothing drops.
    const bool fightIsOn = !_playerQuery.IsEmptyIgnoreFilter();
    // Returning here leaves the remains untouched, so the same enemies match the query again next
    // update and drop once the tables are there.
    if (fightIsOn && !ReadTables(manager)) return;
    Gather();

    Ecs::EntityCommandBuffer ecb;
    for (const DestroyedEnemy& enemy : _destroyed) {
        if (fightIsOn) {
            CreatingUltiCollectable(ecb, enemy.LastPosition);
            CreatingExpCollectable(_expRows, ecb, enemy.Value, enemy.LastPosition);
            if (_hasGoldGenerator) CreateGoldCollectable(_goldRows, enemy.Value, ecb, enemy.LastPosition, _goldGenerator.Random);
        }
        // Both removals are recorded whether or not anything dropped; without them the enemy would
        // match the query again and be processed every update.
        ecb.RemoveComponent<AfterDyingCleanupData>(enemy.Enemy);
        ecb.RemoveComponent<EnemyTagCleanupData>(enemy.Enemy);
    }
    // With no player ReadTables did not run, so the flags and generator copies may date from an
    // earlier update and must not be written back.
    if (fightIsOn) StoreGenerators(manager);
    ecb.Playback(manager);
    Notify();
}

void EnemyAfterDyingSystem::Gather() {
    _destroyed.clear();
    _destroyedEnemyQuery.ForEach(
        [this](Ecs::Entity enemy, const AfterDyingCleanupData& remains, const EnemyTagCleanupData& kind) {
            _destroyed.push_back({enemy, remains.LastPosition, remains.Value, kind.ParticleType});
        });
}

bool EnemyAfterDyingSystem::ReadTables(Ecs::EntityManager& manager) {
    const int expTables = _expTableQuery.CalculateEntityCount();
    const int goldTables = _goldTableQuery.CalculateEntityCount();
    _missingTables.Set(expTables != 1 || goldTables != 1, [&] {
        return "destroyed enemies wait for exactly one experience drop table (ExpCollectableDataHolderBuffer) and one gold "
               "drop table (GoldCollectableDataHolderBuffer); the world has " +
               std::to_string(expTables) + " and " + std::to_string(goldTables);
    });
    if (_missingTables.Active) return false;
    CopyRows(manager, _expTableQuery.GetSingletonEntity(), _expRows);
    CopyRows(manager, _goldTableQuery.GetSingletonEntity(), _goldRows);

    const int goldGenerators = _goldGeneratorQuery.CalculateEntityCount();
    _hasGoldGenerator = goldGenerators == 1;
    _missingGoldGenerator.Set(!_hasGoldGenerator, [&] {
        return "no gold drops: they draw from exactly one gold generator (GoldCollectableRandomTag with RandomData); the "
               "world has " + std::to_string(goldGenerators);
    });
    if (_hasGoldGenerator) {
        _goldGenerator.Holder = _goldGeneratorQuery.GetSingletonEntity();
        _goldGenerator.Random = manager.GetComponentData<RandomData>(_goldGenerator.Holder);
    }

    const int specialTables = _specialTableQuery.CalculateEntityCount();
    _hasSpecialTable = specialTables == 1;
    _missingSpecialTable.Set(!_hasSpecialTable, [&] {
        return "no special drops: they need exactly one special drop table (UltiCollectableDataHolderTag with RandomData "
               "and UltiCollectableBuffer); the world has " + std::to_string(specialTables);
    });
    if (_hasSpecialTable) {
        _specialGenerator.Holder = _specialTableQuery.GetSingletonEntity();
        _specialGenerator.Random = manager.GetComponentData<RandomData>(_specialGenerator.Holder);
        CopyRows(manager, _specialGenerator.Holder, _specialRows);
        // Only the end of the problem is recorded here. Its start is set by the first winning draw
        // that meets an empty table, so a table that stays empty logs once and one that empties
        // again can log again.
        if (!_specialRows.empty()) _emptySpecialTable.Set(false, [] { return std::string(); });
    }
    return true;
}

// Carries the advanced state over to the next update; without this each update would start from
// the same state and repeat its draws.
void EnemyAfterDyingSystem::StoreGenerators(Ecs::EntityManager& manager) const {
    if (_hasGoldGenerator) manager.SetComponentData(_goldGenerator.Holder, _goldGenerator.Random);
    if (_hasSpecialTable) manager.SetComponentData(_specialGenerator.Holder, _specialGenerator.Random);
}

void EnemyAfterDyingSystem::Notify() const {
    for (const DestroyedEnemy& enemy : _destroyed) {
        OnEnemyDead.Invoke(AfterEnemyDyingModel{enemy.LastPosition});
        using EventBuses::SkillParticleTriggerEvent;
        EventBuses::EventBus<SkillParticleTriggerEvent>::Raise(std::make_shared<SkillParticleTriggerEvent>(
            enemy.ParticleType, enemy.LastPosition, Math::Identity(), enemy.LastPosition, 0));
    }
}

void EnemyAfterDyingSystem::CreatingUltiCollectable(Ecs::EntityCommandBuffer& entityCommandBuffer,
                                                    const float3& afterDyingLastPosition) {
    if (!_hasSpecialTable) return;
    RandomData& random = _specialGenerator.Random;
    // Draws 0 to 4 win. The draw comes before the check for an empty table, so an enemy uses one
    // chance draw even then, and a winner with rows to choose from uses one more for the row.
    if (random.Random.NextInt(0, 100) >= SpecialDropChance) return;
    if (_specialRows.empty()) {
        _emptySpecialTable.Set(true, [] {
            return std::string("the special drop table is empty: drawn special drops are skipped");
        });
        return;
    }
    // GetRandomIndex returns 0 even for an empty span, so the check above is what keeps this index
    // in range.
    const UltiCollectableBuffer& entry = _specialRows[size_t(GetRandomIndex(_specialRows, random))];
    const float3 position = afterDyingLastPosition + SpecialOffset;
    const Ecs::Entity drop = Drop(entityCommandBuffer, entry.Entity, position);
    // A bomb must not clear anything before it is caught. Only a bomb row touches the tag, and only
    // on a template that has it.
    if (entry.TypeIndex == int32_t(Enums::UltiCollectableType::Bomb) && _manager->HasComponent<ActiveUltiBombTag>(entry.Entity))
        entityCommandBuffer.SetComponentEnabled<ActiveUltiBombTag>(drop, false);
    entityCommandBuffer.AddComponent(drop, AfterDyingUltiCleanupTag{});
    entityCommandBuffer.AddComponent(drop, AfterDyingCleanupData{{}, position, entry.TypeIndex});
}

void EnemyAfterDyingSystem::CreatingExpCollectable(
    std::span<const ExpCollectableDataHolderBuffer> expCollectableDataHolderBuffers,
    Ecs::EntityCommandBuffer& entityCommandBuffer, int32_t value, const float3& lastPosition) const {
    for (const ExpCollectableDataHolderBuffer& entry : expCollectableDataHolderBuffers) {
        if (entry.TypeIndex != value) continue;
        const Ecs::Entity drop = Drop(entityCommandBuffer, entry.ExpEntity, lastPosition + ExpOffset);
        entityCommandBuffer.AddComponent(drop, AfterDyingCleanupData{});
        entityCommandBuffer.AddComponent(drop, ExpCollectableCleanupTag{});
        return;
    }
}

// Each failed row passes on to the next with a fresh draw. Two matching rows with DropRate 9 and
// 49 pass on 10 and 50 of the 100 draws, so the first drops in 10% of cases, the second in 50% of
// the other 90%, and gold falls in 55%.
void EnemyAfterDyingSystem::CreateGoldCollectable(
    std::span<const GoldCollectableDataHolderBuffer> goldCollectableDataHolderBuffers, int32_t value,
    Ecs::EntityCommandBuffer& entityCommandBuffer, const float3& lastPosition, RandomData& goldRandomData) const {
    for (const GoldCollectableDataHolderBuffer& entry : goldCollectableDataHolderBuffers) {
        if (entry.TypeIndex != value) continue;
        const int32_t draw = goldRandomData.Random.NextInt(0, 100);
        if (!(float(draw) <= entry.DropRate)) continue;
        const Ecs::Entity drop = Drop(entityCommandBuffer, entry.GoldEntity, lastPosition + GoldOffset);
        entityCommandBuffer.AddComponent(drop, AfterDyingCleanupData{});
        entityCommandBuffer.AddComponent(drop, GoldCollectableCleanupTag{});
        return;
    }
}

int32_t EnemyAfterDyingSystem::GetRandomIndex(std::span<const UltiCollectableBuffer> entitiesBuffers, RandomData& randomData) {
    float sum = 0.0f;
    for (const UltiCollectableBuffer& entry : entitiesBuffers) sum += entry.Probability;
    const float draw = randomData.Random.NextFloat();
    float cumulative = 0.0f;
    for (size_t i = 0; i < entitiesBuffers.size(); ++i) {
        cumulative += entitiesBuffers[i].Probability / sum;
        if (cumulative >= draw) return int32_t(i);
    }
    // Reached when rounding leaves the last share just below the draw, or when weights that are
    // all 0 make the shares NaN (0 / 0), which fails the comparison.
    return 0;
}

Ecs::Entity EnemyAfterDyingSystem::Drop(Ecs::EntityCommandBuffer& ecb, Ecs::Entity collectable, const float3& position) const {
    const Ecs::Entity drop = ecb.Instantiate(collectable);
    ecb.AddComponent(drop, Ecs::LocalTransform::FromPosition(position));
    // The new entity is only a recorded command until playback, so the template is asked which
    // tags it has.
    if (_manager->HasComponent<DestroyTag>(collectable)) ecb.SetComponentEnabled<DestroyTag>(drop, false);
    if (_manager->HasComponent<MoveStateTag>(collectable)) ecb.SetComponentEnabled<MoveStateTag>(drop, false);
    return drop;
}

}  // namespace Velmora::Systems
