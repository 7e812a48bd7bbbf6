/*
 * Turns each thunder skill's elapsed time into random strikes on a snapshot of the enemies. The
 * update gathers that snapshot once, the job draws from it and records hits and messengers, and
 * the playback applies them after the job is complete. Snapshot, pick list and command buffer are
 * locals of the update, so the job must be finished before it returns. All skills share the pick
 * list and the buffer, so they must be handled one after another.
 */
#include "game/systems/damage/ThunderDamageSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void ThunderDamageJob::operator()(DamageTimeData& damageTime, const DamageData& damage, RandomData& random,
                                  const ThunderSkillData& thunder, const DyingSpawnData& dyingSpawn) {
    damageTime.CurrentAttackTime += DeltaTime;
    // Reaching MaxTime exactly already strikes. With MaxTime 2, a timer at 1.9 and a frame of 0.25
    // give 2.15: one volley, and the 0.15 left over is dropped by the reset.
    if (damageTime.CurrentAttackTime < damageTime.MaxTime) return;
    damageTime.CurrentAttackTime = 0.0f;

    // Every draw is made before the first strike is recorded, as one volley.
    Picks->clear();
    for (int32_t i = 0; i < thunder.ToDamageEnemyCount; ++i)
        Picks->push_back(Models[size_t(random.Random.NextInt(0, int32_t(Models.size())))]);

    for (const ThunderDamageModel& pick : *Picks) {
        // Appending keeps one element per strike, so an enemy picked twice has both hits in its
        // buffer.
        Ecb->AppendToBuffer(pick.Entity, TakeDamageBuffer{{}, float(damage.MaxDamage)});
        const Ecs::Entity messenger = Ecb->Instantiate(dyingSpawn.Entity);
        Ecb->SetComponent(messenger, Ecs::LocalTransform::FromPosition(pick.Position));
        Ecb->AddComponent(messenger, SkillDyingDataCleanup{{}, Enums::SkillParticleType::Thunder, thunder.Level,
                                                           damage.MaxDamage, true});
        Ecb->AddComponent(messenger, AfterDyingCleanupData{{}, pick.Position, 0});
    }
}

void ThunderDamageSystem::OnCreate(Ecs::SystemState& state) {
    state.RequireForUpdate<PlayerTag>();
    state.RequireForUpdate<TargetTag>();
    EnemyQuery = FindAllEnemies::Query(state);
    SkillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                          .WithAll<SkillTag, AttackerSkillTag, ThunderSkillTag, UnlockedSkillTag, PlayStateTag>()
                                          .WithAll<DamageData, DamageTimeData, RandomData, DyingSpawnData, ThunderSkillData>()
                                          .WithDisabled<PauseStateTag>());
}

void ThunderDamageSystem::OnUpdate(Ecs::SystemState& state) {
    // Without a thunder skill in play the enemies are not worth gathering.
    if (SkillQuery.IsEmpty()) return;
    std::vector<ThunderDamageModel> targets;
    std::vector<int32_t> chunkStarts;
    FindAllEnemies::Gather(EnemyQuery, targets, chunkStarts);
    // The job draws an index into this list, so an empty one must not reach it.
    if (targets.empty()) return;

    Ecs::EntityCommandBuffer ecb;
    std::vector<ThunderDamageModel> picks;
    state.Dependency = SkillQuery.Schedule(ThunderDamageJob{targets, &ecb, state.Time().DeltaTime, &picks});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
