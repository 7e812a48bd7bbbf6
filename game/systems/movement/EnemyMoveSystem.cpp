/*
 * Sorts enemies by their state tags in each update, stopping the paused ones and sending the
 * walking ones towards the target's current position. The target is read once, before the jobs are
 * scheduled, so all walkers of a frame share the same goal.
 */
#include "game/systems/movement/EnemyMoveSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"

namespace Velmora::Systems {

using namespace Components;

void EnemyMoveSystem::OnCreate(Ecs::SystemState& state) {
    TargetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    PausedQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<EnemyTag, MoveStateTag, PauseStateTag, Navigation::AgentBody>()
                                           .WithDisabled<PlayStateTag>());
    // Pause and play tags are asked for the opposite way round from the paused query, so no enemy
    // is in both. An attacking enemy is left out here.
    WalkingQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                            .WithAll<EnemyTag, MoveTag, MoveStateTag, PlayStateTag, Ecs::LocalTransform,
                                                     Navigation::AgentBody, AfterDyingCleanupData>()
                                            .WithDisabled<AttackStateTag, PauseStateTag>());
    TransformLookup = Ecs::ComponentLookup<Ecs::LocalTransform>(state.EntityManager());
    state.RequireForUpdate<GameStateData>();
    state.RequireForUpdate(TargetQuery);
}

void EnemyMoveSystem::OnUpdate(Ecs::SystemState& state) {
    TransformLookup.Update(state.EntityManager());
    // Earlier jobs must be finished before the target's transform is read directly below.
    state.Dependency.Complete();
    // The query asks for TargetTag alone, so the single target must also carry a LocalTransform.
    const float3 target = TransformLookup[TargetQuery.GetSingletonEntity()].Position;

    state.Dependency = PausedQuery.ScheduleParallel(StopEnemyJob{});
    state.Dependency = WalkingQuery.ScheduleParallel(EnemyMoveJob{target});
    state.Dependency.Complete();
}

}  // namespace Velmora::Systems
