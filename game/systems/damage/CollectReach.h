// CollectReach: how near the player a collectable must come to be picked up, and the update every
// pick-up system shares: read the single player's position, run the pick-up job over the
// collectables in parallel, wait, play the job's commands back. The distance counts all three
// axes and is compared squared, at most 0.5: a collectable straight above the player by more than
// that is not caught. No play-state filter: a collectable already within reach is caught during a
// pause as well.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"

namespace Velmora::Systems {

struct CollectReach {
    static constexpr float RadiusSq = 0.25f;

    static bool Within(const float3& target, const float3& position) {
        const float3 d = target - position;
        return d.x * d.x + d.y * d.y + d.z * d.z <= RadiusSq;
    }

    // `Job` is built as {parallel writer, player position}.
    template <class Job>
    static void Run(Ecs::SystemState& state, const Ecs::EntityQuery& playerQuery, const Ecs::EntityQuery& collectables) {
        Ecs::EntityManager& manager = state.EntityManager();
        const float3 target = manager.GetComponentData<Ecs::LocalTransform>(playerQuery.GetSingletonEntity()).Position;
        Ecs::EntityCommandBuffer ecb;
        state.Dependency = collectables.ScheduleParallel(Job{ecb.AsParallelWriter(), target});
        state.Dependency.Complete();
        ecb.Playback(manager);
    }
};

}  // namespace Velmora::Systems
