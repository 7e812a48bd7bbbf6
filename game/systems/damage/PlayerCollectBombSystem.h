// PlayerCollectBombSystem: arms every bomb within reach of the player (see CollectReach.h). That is
// all: DestroyAllCommonEnemiesSystem then clears the common enemies and the bomb itself. A bomb
// already armed is armed again while it stays within reach. Idle while no player exists.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CollectableComponents.h"
#include "game/systems/damage/CollectReach.h"

namespace Velmora::Systems {

struct PlayerCollectBombJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    float3 TargetPosition;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform, int sortKey) {
        if (CollectReach::Within(TargetPosition, transform.Position))
            Ecb.SetComponentEnabled<Components::ActiveUltiBombTag>(sortKey, entity, true);
    }
};

struct PlayerCollectBombSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery BombQuery;
};

}  // namespace Velmora::Systems
