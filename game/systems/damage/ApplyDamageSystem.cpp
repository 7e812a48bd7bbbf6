/*
 * Runs ApplyDamageJob in parallel over the playing entities: health and hit buffers change inside
 * the job, while the DestroyTag switches wait in a command buffer until the job has completed.
 */
#include "game/systems/damage/ApplyDamageSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void ApplyDamageSystem::OnCreate(Ecs::SystemState& state) {
    DamageableQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<HealthData, TakeDamageBuffer, PlayStateTag>().WithDisabled<PauseStateTag>());
}

void ApplyDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = DamageableQuery.ScheduleParallel(ApplyDamageJob{ecb.AsParallelWriter()});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
