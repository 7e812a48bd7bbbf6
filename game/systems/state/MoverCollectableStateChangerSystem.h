// Starts a resting collectable's flight to the player once the player is near enough. The player's
// CollectibleRange is compared with the squared distance as it stands (at most, not strictly
// less): a range of 3 starts flights at a distance of about 1.73. The flight itself takes over from
// there; nothing here ever stops it. Acts during a pause too.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

struct MoverCollectableStateChangerJob {
    float3 TargetPosition;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    float CollectibleRange;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform, int sortKey) {
        const float3 d = TargetPosition - transform.Position;
        const float distanceSq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distanceSq <= CollectibleRange) Ecb.SetComponentEnabled<Components::MoveStateTag>(sortKey, entity, true);
    }
};

struct MoverCollectableStateChangerSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery RestingQuery;
};

}  // namespace Velmora::Systems
