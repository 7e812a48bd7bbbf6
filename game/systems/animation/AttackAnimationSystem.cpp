/*
 * Builds the query once, then each update runs the clip request over it in parallel.
 */
#include "game/systems/animation/AttackAnimationSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void AttackAnimationSystem::OnCreate(Ecs::SystemState& state) {
    AttackingQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc()
            .WithAll<AttackStateTag, AttackAnimationData, Animation::AnimationControl, Animation::AnimationControlState>()
            .WithDisabled<MoveStateTag>());
}

void AttackAnimationSystem::OnUpdate(Ecs::SystemState& state) {
    state.Dependency = AttackingQuery.ScheduleParallel(AttackAnimationJob{});
    // Blocks until the jobs finish, so no worker still writes animation controls when this update
    // returns.
    state.Dependency.Complete();
}

}  // namespace Velmora::Systems
