// Enemy shots hitting the player. Every enemy projectile in play that is within 0.5 of the player
// (three-dimensional distance; exactly 0.5 hits) appends its damage to the player's
// TakeDamageBuffer and is marked for removal, so each shot hits once and goes in the same frame.
// Several shots within reach in one frame all hit. Runs after the transform group, so it sees this
// frame's positions, and before the damage is applied, so a hit lands in the frame it is made.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"

namespace Velmora::Systems {

struct EnemyProjectileDamageJob {
    float3 TargetPosition{0.0f};
    Ecs::Entity TargetEntity;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform,
                    const Components::ProjectileDamageData& damage, int sortKey) {
        if (Math::DistanceSq(TargetPosition, transform.Position) > 0.25f) return;
        Ecb.AppendToBuffer(sortKey, TargetEntity, Components::TakeDamageBuffer{{}, damage.Damage});
        Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, entity, true);
    }
};

struct EnemyProjectileDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;
    using UpdateBefore = Ecs::Types<ApplyDamageSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery ProjectileQuery;
};

}  // namespace Velmora::Systems
