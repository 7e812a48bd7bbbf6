// DirectProjectileMoveSystem: flies every direct projectile straight along the way it faces, at
// its MoveSpeed in world units per second. The launcher aims it by its rotation once; nothing here
// turns it, so it keeps that heading, in all three axes, for its whole flight. A negative speed
// flies it backwards. Runs during a pause too: shots in the air finish their flight.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

struct DirectProjectileMoveJob {
    float DeltaTime = 0.0f;

    void operator()(const Components::MoveData& move, Ecs::LocalTransform& transform) const {
        const float3 forward = transform.Rotation * float3(0.0f, 0.0f, 1.0f);
        transform.Position += forward * DeltaTime * move.MoveSpeed;
    }
};

struct DirectProjectileMoveSystem : Ecs::ISystem {
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery ProjectileQuery;
};

}  // namespace Velmora::Systems
