// Switches each enemy between attacking and moving by its distance to the target: strictly inside
// its reach it attacks and its agent stands still at once; otherwise it moves and its attack timer
// starts over. Distances are compared as squares. Acts during a pause too; the movement and attack
// systems apply the play filter. Reads this frame's positions, so it runs after the transform group,
// and before damage is applied.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "engine/navigation/AgentBody.h"
#include "game/components/CombatComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"

namespace Velmora::Systems {

struct EnemyStateChangerJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    float3 Target;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform, const Components::DamageRangeData& range,
                    Components::DamageTimeData& damageTime, Navigation::AgentBody& agent, int sortKey) {
        const float3 d = Target - transform.Position;
        const float distanceSq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distanceSq < range.AttackRange * range.AttackRange) {
            Ecb.SetComponentEnabled<Components::AttackStateTag>(sortKey, entity, true);
            Ecb.SetComponentEnabled<Components::MoveStateTag>(sortKey, entity, false);
            agent.Stop();
        } else {
            damageTime.CurrentAttackTime = 0.0f;
            Ecb.SetComponentEnabled<Components::AttackStateTag>(sortKey, entity, false);
            Ecb.SetComponentEnabled<Components::MoveStateTag>(sortKey, entity, true);
        }
    }
};

struct EnemyStateChangerSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;
    using UpdateBefore = Ecs::Types<ApplyDamageSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery TargetQuery;
    Ecs::EntityQuery EnemyQuery;
};

}  // namespace Velmora::Systems
