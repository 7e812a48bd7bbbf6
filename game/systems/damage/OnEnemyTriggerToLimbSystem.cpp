/*
 * Lets melee limbs hit the enemies they overlap. Each update refreshes the handler's lookups,
 * copies them into a job and runs that over the step's trigger pairs. AttackProcess first sorts
 * out which entity is the limb, then marks the touch, and only then asks whether a hit is due. The
 * two flags change at once in the limb's components, whereas the hit and its messenger appear at
 * playback.
 */
#include "game/systems/damage/OnEnemyTriggerToLimbSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/physics/PhysicsSimulationSingleton.h"

namespace Velmora::Systems {

using namespace Components;

bool OnEnemyTriggerToLimbJob::AttackProcess(Ecs::Entity entityAttacker, Ecs::Entity entityDamageable) {
    // All seven components are needed for an entity to count as a melee limb; lacking one, it is
    // treated like any other body and the swapped order is tried. DamageTimeData and RandomData
    // are tested for presence only, and their values play no part in the hit.
    if (!AttackerLimbLookup.HasComponent(entityAttacker) || !DamageLookup.HasComponent(entityAttacker) ||
        !DamageTimeLookup.HasComponent(entityAttacker) || !RandomLookup.HasComponent(entityAttacker) ||
        !MeleeAttackerLimbLookup.HasComponent(entityAttacker) ||
        !CanRangeAttackerLimbLookup.HasComponent(entityAttacker) || !DyingSpawnLookup.HasComponent(entityAttacker))
        return true;
    // Checked before any flag is written, so touching something that is not a complete enemy
    // neither starts the animation nor spends the attack. It also guarantees the components that
    // the messenger reads further down.
    if (!EnemyLookup.HasComponent(entityDamageable) || !LocalTransformLookup.HasComponent(entityDamageable) ||
        !EnemyOffsetLookup.HasComponent(entityDamageable))
        return false;

    // Limb templates are meant to carry the flag. One that does not would make the lookup throw and
    // lose the rest of the step's pairs; it still hits, it only never starts its attack animation.
    if (OnTriggerData* onTrigger = OnTriggerLookup.TryGet(entityAttacker)) onTrigger->IsTrigger = true;

    CanRangeAttackerLimbData& canAttack = CanRangeAttackerLimbLookup[entityAttacker];
    // The touch is flagged before this test on purpose of order: the animation has to start from a
    // touch that cannot hit yet. CanAttack is a reference into the component, so clearing it below
    // holds for the remaining pairs and for later steps until something sets it again.
    if (!canAttack.CanAttack) return false;
    canAttack.CanAttack = false;

    // No random draw here: a MaxDamage of 12 puts 12 on the messenger and 12.0 in the enemy's
    // buffer.
    const int32_t damage = DamageLookup[entityAttacker].MaxDamage;
    const Ecs::Entity messenger = Ecb->Instantiate(DyingSpawnLookup[entityAttacker].Entity);
    Ecb->AddComponent(messenger, LimbAttackerCleanupData{{}, Enums::LimbType::Melee,
                                                         EnemyOffsetLookup[entityDamageable].Offset});
    Ecb->AddComponent(messenger, AfterDyingCleanupData{{}, LocalTransformLookup[entityDamageable].Position, damage});
    Ecb->AppendToBuffer(entityDamageable, TakeDamageBuffer{{}, float(damage)});
    return false;
}

OnEnemyTriggerToLimbSystem::EnemyDataHandler::EnemyDataHandler(Ecs::SystemState& state)
    : AttackerLimbLookup(state.EntityManager()),
      DamageLookup(state.EntityManager()),
      DamageTimeLookup(state.EntityManager()),
      RandomLookup(state.EntityManager()),
      OnTriggerLookup(state.EntityManager()),
      EnemyLookup(state.EntityManager()),
      MeleeAttackerLimbLookup(state.EntityManager()),
      CanRangeAttackerLimbLookup(state.EntityManager()),
      DyingSpawnLookup(state.EntityManager()),
      LocalTransformLookup(state.EntityManager()),
      EnemyOffsetLookup(state.EntityManager()) {}

void OnEnemyTriggerToLimbSystem::EnemyDataHandler::Update(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    AttackerLimbLookup.Update(manager);
    DamageLookup.Update(manager);
    DamageTimeLookup.Update(manager);
    RandomLookup.Update(manager);
    OnTriggerLookup.Update(manager);
    EnemyLookup.Update(manager);
    MeleeAttackerLimbLookup.Update(manager);
    CanRangeAttackerLimbLookup.Update(manager);
    DyingSpawnLookup.Update(manager);
    LocalTransformLookup.Update(manager);
    EnemyOffsetLookup.Update(manager);
}

OnEnemyTriggerToLimbJob OnEnemyTriggerToLimbSystem::EnemyDataHandler::MakeJob(Ecs::EntityCommandBuffer& ecb) const {
    // The values are matched by position, so their order must follow the job's field declarations,
    // with the command buffer first.
    return OnEnemyTriggerToLimbJob{&ecb,
                                   AttackerLimbLookup,
                                   DamageLookup,
                                   DamageTimeLookup,
                                   RandomLookup,
                                   OnTriggerLookup,
                                   EnemyLookup,
                                   MeleeAttackerLimbLookup,
                                   CanRangeAttackerLimbLookup,
                                   DyingSpawnLookup,
                                   LocalTransformLookup,
                                   EnemyOffsetLookup};
}

void OnEnemyTriggerToLimbSystem::OnCreate(Ecs::SystemState& state) {
    Handler = EnemyDataHandler(state);
    state.RequireForUpdate<Physics::PhysicsSimulationSingleton>();
}

void OnEnemyTriggerToLimbSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    Handler.Update(state);
    const auto simulation = state.EntityManager().GetSingleton<Physics::PhysicsSimulationSingleton>();
    state.Dependency = simulation.ScheduleTriggerJob(Handler.MakeJob(ecb));
    // Waiting here keeps the local ecb alive for as long as the job records into it.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
