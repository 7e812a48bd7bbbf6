// PlayerCollectMagnetSystem: catches every magnet within reach of the player (see CollectReach.h):
// it is marked for removal and given MagnetCleanupData, from which UltiMagnetAfterDyingSystem
// sends every collectable flying once it is destroyed. Idle while no player exists.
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

struct PlayerCollectMagnetJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    float3 TargetPosition;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform, int sortKey) {
        if (!CollectReach::Within(TargetPosition, transform.Position)) return;
        Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, entity, true);
        Ecb.AddComponent(sortKey, entity, Components::MagnetCleanupData{});
    }
};

struct PlayerCollectMagnetSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery MagnetQuery;
};

}  // namespace Velmora::Systems
