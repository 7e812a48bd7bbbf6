#include "game/systems/state/EnemyStateChangerSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void EnemyStateChangerSystem::OnCreate(Ecs::SystemState& state) {
    TargetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    EnemyQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<Ecs::LocalTransform, DamageRangeData, DamageTimeData, Navigation::AgentBody>());
    state.RequireForUpdate(TargetQuery);
}

void EnemyStateChangerSystem::OnUpdate(Ecs::SystemState& state) {
    const float3 target =
        state.EntityManager().GetComponentData<Ecs::LocalTransform>(TargetQuery.GetSingletonEntity()).Position;
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = EnemyQuery.ScheduleParallel(EnemyStateChangerJob{ecb.AsParallelWriter(), target});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
