// PlayerCollectSystem: catches every experience collectable within reach of the player (see
// CollectReach.h): its remains record gets the point where it was caught and the experience of its
// template, and it is marked for removal, so DestroySystem destroys it in this frame and
// ExpCollectableAfterCollectedSystem announces it from the remains. Idle while no player exists.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CollectableComponents.h"
#include "game/components/CombatComponents.h"
#include "game/systems/damage/CollectReach.h"

namespace Velmora::Systems {

struct PlayerCollectJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    float3 TargetPosition;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform, const Components::ExpCollectableData& exp,
                    Components::AfterDyingCleanupData& remains, int sortKey) {
        if (!CollectReach::Within(TargetPosition, transform.Position)) return;
        remains.LastPosition = transform.Position;
        remains.Value = exp.Value;
        Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, entity, true);
    }
};

struct PlayerCollectSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery CollectableQuery;
};

}  // namespace Velmora::Systems
