/*
 * Compares resting collectables with the player's position and range in parallel, then switches on
 * MoveStateTag for those near enough.
 */
#include "game/systems/state/MoverCollectableStateChangerSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CollectableComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void MoverCollectableStateChangerSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    // A collectable whose tag has come on drops out of this query, so it is not tested again while
    // it moves. MoverCollectableRangeData serves here just as a filter; the range compared is the
    // player's.
    RestingQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                            .WithAll<CollectableTag, MoverCollectableRangeData, Ecs::LocalTransform>()
                                            .WithDisabled<MoveStateTag>());
    state.RequireForUpdate(PlayerQuery);
}

void MoverCollectableStateChangerSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    const Ecs::Entity player = PlayerQuery.GetSingletonEntity();
    Ecs::EntityCommandBuffer ecb;
    // Read once on the main thread and handed to the workers by value, in the order of the job's
    // members.
    const MoverCollectableStateChangerJob job{manager.GetComponentData<Ecs::LocalTransform>(player).Position,
                                              ecb.AsParallelWriter(),
                                              manager.GetComponentData<PlayerCollectibleComponent>(player).CollectibleRange};
    state.Dependency = RestingQuery.ScheduleParallel(job);
    state.Dependency.Complete();
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
