/*
 * Records one DestroyEntity per marked entity in a parallel job and carries them out together at
 * playback, so no entity disappears while the query is being walked.
 */
#include "game/systems/damage/DestroySystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

void DestroySystem::OnCreate(Ecs::SystemState& state) {
    MarkedQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<Components::DestroyTag>());
}

void DestroySystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = MarkedQuery.ScheduleParallel(DestroyJob{ecb.AsParallelWriter()});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
