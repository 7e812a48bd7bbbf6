/*
 * Gives guardians a periodic strike on all enemies around them. An update gathers the enemies into
 * a local list, runs the job on each guardian against that list, then plays back the recorded hits
 * and messengers.
 */
#include "game/systems/damage/OnGuardianTriggerPlayerPhysicsDamageSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void GuardianDamageJob::operator()(const Ecs::LocalTransform& transform, const DamageData& damage,
                                   DamageTimeData& damageTime, const GuardianPropertieData& guardian,
                                   const DyingSpawnData& dyingSpawn) {
    damageTime.CurrentAttackTime += DeltaTime;
    // With MaxTime 1 and DeltaTime 0.5 the timer goes 0.5, 1.0, 1.5 and strikes at the third
    // update. The reset comes before the range test, so a period that ends with nobody in reach is
    // used up all the same.
    if (!(damageTime.CurrentAttackTime > damageTime.MaxTime)) return;
    damageTime.CurrentAttackTime = 0.0f;

    for (const GuardianEnemyModel& enemy : Models) {
        // Written as a negated <= so that a NaN distance is skipped as well.
        if (!(glm::length(transform.Position - enemy.Position) <= guardian.Range)) continue;
        ECB->AppendToBuffer(enemy.Entity, TakeDamageBuffer{{}, float(damage.MaxDamage)});
        const Ecs::Entity messenger = ECB->Instantiate(dyingSpawn.Entity);
        ECB->AddComponent(messenger, AfterDyingCleanupData{{}, enemy.Position, 0});
        ECB->AddComponent(messenger, SkillDyingDataCleanup{{}, Enums::SkillParticleType::Guardian, 0, damage.MaxDamage, true});
    }
}

void OnGuardianTriggerPlayerPhysicsDamageSystem::OnCreate(Ecs::SystemState& state) {
    state.RequireForUpdate<PlayerTag>();
    state.RequireForUpdate<TargetTag>();
    EnemyQuery = FindAllEnemies::Query(state);
    GuardianQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                             .WithAll<GuardianSkillTag, AttackerSkillTag, DamageData, DamageTimeData>()
                                             .WithAll<Ecs::LocalTransform, GuardianPropertieData, DyingSpawnData>());
}

void OnGuardianTriggerPlayerPhysicsDamageSystem::OnUpdate(Ecs::SystemState& state) {
    // Without a guardian the enemies are not worth gathering.
    if (GuardianQuery.IsEmpty()) return;
    std::vector<GuardianEnemyModel> targets;
    std::vector<int32_t> chunkStarts;
    FindAllEnemies::Gather(EnemyQuery, targets, chunkStarts);
    // Returning before the job is scheduled is what leaves the guardians' timers untouched.
    if (targets.empty()) return;

    Ecs::EntityCommandBuffer ecb;
    // The job holds only a span of targets and a pointer to ecb, so both locals must stay alive
    // and unchanged until Complete.
    state.Dependency = GuardianQuery.Schedule(GuardianDamageJob{targets, &ecb, state.Time().DeltaTime});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
