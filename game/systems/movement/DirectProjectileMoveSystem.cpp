/*
 * Runs the straight-line move job over the direct projectiles and waits for it, so the new
 * positions are in place before the transform group, which is ordered after this system.
 */
#include "game/systems/movement/DirectProjectileMoveSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DirectProjectileMoveSystem::OnCreate(Ecs::SystemState& state) {
    ProjectileQuery =
        state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<MoveData, DirectProjectileTag, Ecs::LocalTransform>());
}

void DirectProjectileMoveSystem::OnUpdate(Ecs::SystemState& state) {
    state.Dependency = ProjectileQuery.ScheduleParallel(DirectProjectileMoveJob{state.Time().DeltaTime});
    state.Dependency.Complete();
}

}  // namespace Velmora::Systems
