/*
 * Moves entities with both state tags on into play, through commands recorded in parallel.
 */
#include "game/systems/state/CheckFirstGameStateSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void CheckFirstGameStateSystem::OnCreate(Ecs::SystemState& state) {
    BothStateQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayStateTag, PauseStateTag>());
}

void CheckFirstGameStateSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = BothStateQuery.ScheduleParallel(BothStateJob{ecb.AsParallelWriter()});
    // The workers write into the local buffer, so they must have finished before it is played
    // back.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
