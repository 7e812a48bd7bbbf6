/*
 * Fires the range enemies' shots: the job turns and times each enemy and records the new
 * projectiles, which come into being when the buffer is played back.
 */
#include "game/systems/damage/EnemyWithProjectileRangeDamageSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"

namespace Velmora::Systems {

using namespace Components;

void EnemyWithProjectileRangeDamageSystem::OnCreate(Ecs::SystemState& state) {
    TargetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    // ProjectileEntityData is required because the job copies the template it names; an enemy
    // without one never fires here.
    RangeEnemyQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc()
            .WithAll<RangeAttackerTag, AttackStateTag, PlayStateTag, DamageData, DamageTimeData, RandomData,
                     ProjectileEntityData, Ecs::LocalTransform>()
            .WithDisabled<MoveStateTag, PauseStateTag>());
    state.RequireForUpdate(TargetQuery);
}

void EnemyWithProjectileRangeDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    const float3 target = manager.GetComponentData<Ecs::LocalTransform>(TargetQuery.GetSingletonEntity()).Position;
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = RangeEnemyQuery.ScheduleParallel(
        EnemyWithProjectileRangeDamageJob{state.Time().DeltaTime, target, ecb.AsParallelWriter()});
    // ecb is local and the workers write through it, so they must finish before playback.
    state.Dependency.Complete();
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
