/*
 * Runs the poison skills' timers and turns each finished period into two copies recorded in a
 * command buffer: a cloud that stays and a messenger that announces it. OnUpdate gathers the enemy
 * positions first, then schedules the job, waits for it and plays the buffer back. The copies
 * therefore come into the world only after all skills have been handled.
 */
#include "game/systems/damage/PoisonSkillDamageSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PoisonSkillDamageJob::operator()(DamageTimeData& damageTime, const DamageData& damage, RandomData& random,
                                      const PoisonSkillData& poison, const DyingSpawnData& dyingSpawn) {
    damageTime.CurrentAttackTime += DeltaTime;
    if (damageTime.CurrentAttackTime < damageTime.MaxTime) return;
    // The overshoot is dropped: with a period of 2, a timer at 1.9 and a step of 0.2 reaches 2.1
    // and restarts at 0, not 0.1.
    damageTime.CurrentAttackTime = 0.0f;
    // A skill whose update found no cloud template has had that reported once already; copying
    // nothing would log a failed command at every period.
    if (poison.Entity == Ecs::Entity{}) return;

    // The list is never empty here, because OnUpdate returns before scheduling when no enemy was
    // gathered. The generator is taken by reference, so each draw advances the skill's own state.
    const float3 position = Models[size_t(random.Random.NextInt(0, int32_t(Models.size())))].Position;

    // This handle stands for an entity that is created at playback, so later changes to the cloud
    // must go through the same buffer.
    const Ecs::Entity cloud = Ecb->Instantiate(poison.Entity);
    Ecs::LocalTransform cloudTransform = Ecs::LocalTransform::FromPosition(position);
    cloudTransform.Scale = poison.Scale;
    Ecb->SetComponent(cloud, cloudTransform);
    // Turned off so that the cloud outlives this frame; the messenger below gets no such write.
    Ecb->SetComponentEnabled<DestroyTag>(cloud, false);
    Ecb->SetComponent(cloud, PhysicsSkillDamageData{{}, float(damage.MaxDamage), true, 0.0f, TickInterval, 0.0f,
                                                    Enums::SkillParticleType::Poison, float3(0.0f)});
    // No damage of its own through the plain carrier road; that road only times the cloud's life.
    Ecb->SetComponent(cloud, PhysicsDamageData{{}, 0.0f, true, 0.0f, poison.Duration, 0.0f});

    const Ecs::Entity messenger = Ecb->Instantiate(dyingSpawn.Entity);
    Ecb->SetComponent(messenger, Ecs::LocalTransform::FromPosition(position));
    // Carries the effect type and skill level, which the announcement needs after the messenger
    // itself has been destroyed.
    Ecb->AddComponent(messenger, SkillDyingDataCleanup{{}, Enums::SkillParticleType::Poison, poison.Level,
                                                       damage.MaxDamage, false});
    // The drop point is stored here as well, since the transform does not survive the messenger's
    // destruction.
    Ecb->AddComponent(messenger, AfterDyingCleanupData{{}, position, 0});
}

void PoisonSkillDamageSystem::OnCreate(Ecs::SystemState& state) {
    state.RequireForUpdate<PlayerTag>();
    state.RequireForUpdate<TargetTag>();
    EnemyQuery = FindAllEnemies::Query(state);
    // A skill that is locked, out of play or paused falls out of this query, which is why its
    // timer holds its value.
    SkillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                          .WithAll<SkillTag, AttackerSkillTag, PoisonSkillTag, UnlockedSkillTag, PlayStateTag>()
                                          .WithAll<DamageData, DamageTimeData, RandomData, DyingSpawnData, PoisonSkillData>()
                                          .WithDisabled<PauseStateTag>());
}

void PoisonSkillDamageSystem::OnUpdate(Ecs::SystemState& state) {
    // Without a poison skill in play the enemies are not worth gathering.
    if (SkillQuery.IsEmpty()) return;
    std::vector<PoisonDamageModel> targets;
    std::vector<int32_t> chunkStarts;
    FindAllEnemies::Gather(EnemyQuery, targets, chunkStarts);
    if (targets.empty()) return;

    Ecs::EntityCommandBuffer ecb;
    // Scheduled without the parallel form, because the skills share one plain command buffer
    // through a pointer.
    state.Dependency = SkillQuery.Schedule(PoisonSkillDamageJob{targets, &ecb, state.Time().DeltaTime});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
