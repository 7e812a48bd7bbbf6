/*
 * Checks each curve projectile's IsMoveCompleted in a parallel job and switches DestroyTag on for
 * the arrived ones through a command buffer, which is played back after the job has completed.
 */
#include "game/systems/damage/CurveProjectileDestroySystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void CurveProjectileDestroySystem::OnCreate(Ecs::SystemState& state) {
    ProjectileQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<CurveProjectileTag, CurveProjectileMoveData>());
}

void CurveProjectileDestroySystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = ProjectileQuery.ScheduleParallel(CurveProjectileDestroyJob{ecb.AsParallelWriter()});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
