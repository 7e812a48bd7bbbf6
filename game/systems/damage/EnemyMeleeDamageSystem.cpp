/*
 * Sets up and runs the melee attack job. The job gets copies of the lookups and pointers to the
 * command buffer and the hit counter, so each update refreshes the lookups before building it and
 * waits for it before playing the hits back onto the target.
 */
#include "game/systems/damage/EnemyMeleeDamageSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/EnemyComponents.h"

namespace Velmora::Systems {

using namespace Components;

EnemyMeleeDamageSystem::ShieldDataHandler::ShieldDataHandler(Ecs::SystemState& state)
    : ShieldSkillDataLookup(state.EntityManager()),
      ShieldSkillTagLookup(state.EntityManager()),
      UnlockSkillTagLookup(state.EntityManager()) {}

void EnemyMeleeDamageSystem::ShieldDataHandler::Update(Ecs::SystemState& state) {
    ShieldSkillDataLookup.Update(state.EntityManager());
    ShieldSkillTagLookup.Update(state.EntityManager());
    UnlockSkillTagLookup.Update(state.EntityManager());
}

void EnemyMeleeDamageSystem::OnCreate(Ecs::SystemState& state) {
    Handler = ShieldDataHandler(state);
    TargetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    ShieldQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<ShieldSkillTag>());
    // Enemies that are moving or paused do not match at all, so their attack timers stand still
    // here.
    MeleeEnemyQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc()
            .WithAll<MeleeAttackerTag, EnemyTag, AttackStateTag, PlayStateTag, DamageData, DamageTimeData, RandomData,
                     Ecs::LocalTransform>()
            .WithDisabled<MoveStateTag, PauseStateTag>());
    // Both singletons are required, so GetSingletonEntity in OnUpdate is not reached without a
    // shield or a target.
    state.RequireForUpdate(ShieldQuery);
    state.RequireForUpdate(TargetQuery);
}

void EnemyMeleeDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    const Ecs::Entity target = TargetQuery.GetSingletonEntity();
    const float3 targetPosition = manager.GetComponentData<Ecs::LocalTransform>(target).Position;
    Ecs::EntityCommandBuffer ecb;
    Handler.Update(state);
    const EnemyMeleeDamageJob job{ShieldQuery.GetSingletonEntity(), Handler.ShieldSkillDataLookup,
                                  Handler.UnlockSkillTagLookup,     target,
                                  state.Time().DeltaTime,           targetPosition,
                                  &ecb,                             &AbsorbedHits};
    state.Dependency = MeleeEnemyQuery.Schedule(job);
    // The job writes through pointers to the local buffer and to AbsorbedHits, so it must end
    // before playback and before ecb goes out of scope.
    state.Dependency.Complete();
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
