// MoverCollectableMovementSystem: flies every collectable whose flight has started (MoveStateTag
// on) straight at the player, at its MoveSpeed in world units per second. There is no arrival
// test: a collectable that would pass the player overshoots and turns back in the next frames
// until it is picked up. One lying exactly on the player has no way to go and stays put. Only in
// play; idle while no player entity exists.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

struct MoverCollectableMovementJob {
    float DeltaTime = 0.0f;
    float3 TargetPosition{0.0f};

    void operator()(const Components::MoveData& move, Ecs::LocalTransform& transform) const {
        const float3 toTarget = TargetPosition - transform.Position;
        const float length = glm::length(toTarget);
        if (!(length > 0.0f)) return;
        const float3 direction = toTarget / length;
        transform.Position += direction * move.MoveSpeed * DeltaTime;
    }
};

struct MoverCollectableMovementSystem : Ecs::ISystem {
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery FlyingQuery;
    Ecs::ComponentLookup<Ecs::LocalTransform> TransformLookup;
};

}  // namespace Velmora::Systems
