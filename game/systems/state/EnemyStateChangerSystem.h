// Switches each enemy between attacking and moving by its distance to the target: strictly inside
// its reach it attacks and its agent stands still at once; otherwise it moves and its attack timer
// starts over. Distances are compared as squares. Acts during a pause too; the movement and attack
// systems apply the play filter. Reads this frame's positions, so it runs after the transform group,
// and before damage is applied.
//
// Every enemy's two state bits are written every frame, a chunk's 64 at a time, in place: nothing
// in the frame reads them before the system returns, so this is what recording them into a
// command buffer and playing it back would leave, at a fraction of the cost. An enemy lacking one
// of the state tags still goes through a command buffer, whose playback reports it.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ArchetypeChunk.h"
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

    // True when the enemy attacks: it stands still; otherwise its attack timer starts over.
    bool Decide(const Ecs::LocalTransform& transform, const Components::DamageRangeData& range,
                Components::DamageTimeData& damageTime, Navigation::AgentBody& agent) const {
        const float3 d = Target - transform.Position;
        const float distanceSq = d.x * d.x + d.y * d.y + d.z * d.z;
        const bool attacks = distanceSq < range.AttackRange * range.AttackRange;
        if (attacks) agent.Stop();
        else damageTime.CurrentAttackTime = 0.0f;
        return attacks;
    }

    void operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask);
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
