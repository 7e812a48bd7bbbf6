/*
 * Runs the lifetime job over the damage carriers, then plays back the destroy marks it recorded.
 */
#include "game/systems/damage/PhysicsDamageLifeTimeSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void PhysicsDamageLifeTimeSystem::OnCreate(Ecs::SystemState& state) {
    CarrierQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerPhysicsDamageTag, PhysicsDamageData>());
}

void PhysicsDamageLifeTimeSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency =
        CarrierQuery.ScheduleParallel(PhysicsDamageLifeTimeJob{ecb.AsParallelWriter(), state.Time().DeltaTime});
    // Workers record through the parallel writer of the local ecb, so they must all be done before
    // it is played back.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
