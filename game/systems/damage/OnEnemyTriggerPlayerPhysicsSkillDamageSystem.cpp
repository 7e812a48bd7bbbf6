/*
 * Runs the damage ticks of skill carriers over a physics step's trigger pairs. The handler
 * refreshes its lookups and hands copies to the job together with the update's DeltaTime.
 * AttackProcess writes the tick timer straight into the carrier, so later pairs of the same step
 * see it, while spawns and hits wait in the command buffer until the job is complete.
 */
#include "game/systems/damage/OnEnemyTriggerPlayerPhysicsSkillDamageSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/physics/PhysicsSimulationSingleton.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

using namespace Components;

bool OnEnemyPlayerPhysicsSkillDamageTriggerJob::AttackProcess(Ecs::Entity entityAttacker, Ecs::Entity entityDamageable) {
    PhysicsSkillDamageData* carrier = PhysicsDataLookup.TryGet(entityAttacker);
    const DyingSpawnData* dyingSpawn = PlayerDyingSpawnerDataLookup.TryGet(entityAttacker);
    if (!carrier || !dyingSpawn || !PlayerPhysicsDamageLookup.HasComponent(entityAttacker)) return true;
    const Ecs::LocalTransform* enemy = EnemyLocalTransformLookup.TryGet(entityDamageable);
    // False rather than true: the carrier is already identified, so the swapped order has nothing
    // to add. An enemy without a transform is passed over too, since the messenger needs its
    // position.
    if (!enemy || !EnemyDataLookup.HasComponent(entityDamageable)) return false;

    carrier->CurrentLifeTime += DeltaTime;
    // Reaching MaxLifeTime exactly is not enough, and the excess is dropped at the reset. With
    // MaxLifeTime 0.5 and DeltaTime 0.25, pairs bring the timer to 0.25, 0.5 and 0.75; the third
    // one hits and the timer restarts from 0, not 0.25.
    if (carrier->CurrentLifeTime <= carrier->MaxLifeTime) return false;
    carrier->CurrentLifeTime = 0.0f;

    const Ecs::Entity messenger = Ecb->Instantiate(dyingSpawn->Entity);
    Ecb->AddComponent(messenger, AfterDyingCleanupData{{}, enemy->Position, 0});
    // The reported amount loses its fraction while the hit keeps it: Damage 7.5 is reported as 7
    // but takes 7.5 from the buffer element below.
    Ecb->AddComponent(messenger, SkillDyingDataCleanup{{}, carrier->SkillType, 0, int32_t(carrier->Damage), true});
    Ecb->AppendToBuffer(entityDamageable, TakeDamageBuffer{{}, carrier->Damage});
    return false;
}

OnEnemyTriggerPlayerPhysicsSkillDamageSystem::EnemyDataHandler::EnemyDataHandler(Ecs::SystemState& state)
    : PhysicsDataLookup(state.EntityManager()),
      PlayerPhysicsDamageLookup(state.EntityManager()),
      PlayerDyingSpawnDataLookup(state.EntityManager()),
      EnemyDataLookup(state.EntityManager()),
      EnemyLocalTransformLookup(state.EntityManager()) {}

void OnEnemyTriggerPlayerPhysicsSkillDamageSystem::EnemyDataHandler::Update(Ecs::SystemState& state) {
    PhysicsDataLookup.Update(state.EntityManager());
    PlayerPhysicsDamageLookup.Update(state.EntityManager());
    PlayerDyingSpawnDataLookup.Update(state.EntityManager());
    EnemyDataLookup.Update(state.EntityManager());
    EnemyLocalTransformLookup.Update(state.EntityManager());
}

OnEnemyPlayerPhysicsSkillDamageTriggerJob OnEnemyTriggerPlayerPhysicsSkillDamageSystem::EnemyDataHandler::MakeJob(
    Ecs::EntityCommandBuffer& ecb, float deltaTime) const {
    return OnEnemyPlayerPhysicsSkillDamageTriggerJob{deltaTime,
                                                     &ecb,
                                                     PhysicsDataLookup,
                                                     PlayerPhysicsDamageLookup,
                                                     PlayerDyingSpawnDataLookup,
                                                     EnemyDataLookup,
                                                     EnemyLocalTransformLookup};
}

void OnEnemyTriggerPlayerPhysicsSkillDamageSystem::OnCreate(Ecs::SystemState& state) {
    Handler = EnemyDataHandler(state);
    state.RequireForUpdate<Physics::PhysicsSimulationSingleton>();
}

void OnEnemyTriggerPlayerPhysicsSkillDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    Handler.Update(state);
    const auto simulation = state.EntityManager().GetSingleton<Physics::PhysicsSimulationSingleton>();
    // The job must receive the lookups after Handler.Update, and ecb must outlive it, hence the
    // Complete before playback.
    state.Dependency = simulation.ScheduleTriggerJob(Handler.MakeJob(ecb, state.Time().DeltaTime));
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
