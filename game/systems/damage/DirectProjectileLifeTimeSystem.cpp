/*
 * Runs the ageing job over the projectiles on parallel workers and applies the marks it records
 * before the update returns.
 */
#include "game/systems/damage/DirectProjectileLifeTimeSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void DirectProjectileLifeTimeSystem::OnCreate(Ecs::SystemState& state) {
    ProjectileQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<DirectProjectileTag, LifeTimeData>());
}

void DirectProjectileLifeTimeSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency =
        ProjectileQuery.ScheduleParallel(DirectProjectileLifeTimeJob{ecb.AsParallelWriter(), state.Time().DeltaTime});
    // The workers write into the local buffer, so they must finish before playback reads it.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
