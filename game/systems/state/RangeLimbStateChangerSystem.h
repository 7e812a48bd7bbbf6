// Marks the range limbs that have an enemy within reach (ActiveRangeAttackerLimbTag) and the enemies
// within reach (InRangeTag). Reach is measured from the target, one centre for every limb, not from
// the limb itself, strictly inside the limb's AttackRange, compared as squares.
//
// The limbs are taken one after another, so an enemy's InRangeTag ends as the last limb processed
// decided: an enemy inside an earlier limb's reach but outside the last one's ends switched off.
// With no enemy at all nothing changes and the limbs keep the state of the last frame that had
// enemies. Acts during a pause too; runs after the transform group, before damage is applied.
//
// Only that end state is written, in place and a chunk's enemies at a time: what recording every
// limb's verdict on every enemy and playing the commands back in order would leave. When an enemy
// or a limb lacks its tag, every verdict is recorded and played back instead, so that the playback
// reports each as it always did.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/ArchetypeChunk.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/systems/damage/ApplyDamageSystem.h"

namespace Velmora::Systems {

inline float DistanceSqFromCenter(const float3& position, const float3& center) {
    const float3 d = position - center;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// One range limb as the frame's decision reads it, in processing order.
struct RangeLimbReach {
    Ecs::Entity Limb;
    float RangeSq;
};

// Over the enemy chunks: writes each enemy's InRangeTag as the last limb decides it and keeps the
// chunk's closest squared distance to the target, from which every limb's verdict follows.
struct RangeLimbEnemyJob {
    float3 CenterPosition;
    float LastRangeSq;
    float* ChunkClosestSq;  // per chunk index

    void operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask) const;
};

struct PlayerLimbFindTargetModel {
    float3 Position;
    Ecs::Entity Entity;
};

// Every enemy's position, in chunk order.
struct FindAllEnemies {
    std::vector<PlayerLimbFindTargetModel>* Targets;

    void operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask);
};

// Records every limb's verdict on every enemy, limb after limb: the way for a world where a tag is
// missing, whose commands the playback reports.
struct RangeLimbStateChangerJob {
    Ecs::EntityCommandBuffer* Ecb;
    float3 CenterPosition;
    std::span<const PlayerLimbFindTargetModel> Targets;

    void operator()(const RangeLimbReach& limb);
};

struct RangeLimbStateChangerSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;
    using UpdateBefore = Ecs::Types<ApplyDamageSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery _enemyEntityQuery;
    Ecs::EntityQuery _limbEntityQuery;
    Ecs::EntityQuery _targetQuery;

private:
    bool EveryTagPresent(bool limbsHaveTheirs) const;
    void RecordEveryVerdict(Ecs::EntityManager& manager, const float3& center, std::span<const RangeLimbReach> limbs);
    void WriteEndState(Ecs::SystemState& state, const float3& center, std::span<const RangeLimbReach> limbs);
};

}  // namespace Velmora::Systems
