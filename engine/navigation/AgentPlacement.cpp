/*
 * A parallel job writes each destination in place and records the tag switches in a command
 * buffer, which is played back afterwards.
 */
#include "engine/navigation/AgentPlacement.h"

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/navigation/AgentBody.h"

namespace Velmora::Navigation {

void AgentPlacementSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = state.Query().ScheduleParallel(
        [writer = ecb.AsParallelWriter()](Ecs::Entity entity, AgentBody& body, const Ecs::LocalTransform& pose,
                                           const UnplacedAgentTag&, int sortKey) mutable {
            // Assigned directly, since SetDestination would also clear IsStopped and end the
            // agent's stop.
            body.Destination = pose.Position;
            writer.SetComponentEnabled<UnplacedAgentTag>(sortKey, entity, false);
        });
    // The job records into the local buffer, so it must finish before playback and before the
    // buffer goes out of scope.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Navigation
