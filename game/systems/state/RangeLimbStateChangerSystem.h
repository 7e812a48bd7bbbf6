// Marks the range limbs that have an enemy within reach (ActiveRangeAttackerLimbTag) and the enemies
// within reach (InRangeTag). Reach is measured from the target, one centre for every limb, not from
// the limb itself, strictly inside the limb's AttackRange, compared as squares.
//
// The commands play back in the order they were recorded, limb after limb, so an enemy's InRangeTag
// ends as the last limb processed decided: an enemy inside an earlier limb's reach but outside the
// last one's ends switched off. With no enemy at all nothing is recorded and the limbs keep the
// state of the last frame that had enemies. Acts during a pause too; runs after the transform
// group, before damage is applied.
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

struct PlayerLimbFindTargetModel {
    float3 Position;
    Ecs::Entity Entity;
};

// Every enemy's position, in chunk order.
struct FindAllEnemies {
    std::vector<PlayerLimbFindTargetModel>* Targets;

    void operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask);
};

struct RangeLimbStateChangerJob {
    Ecs::EntityCommandBuffer* Ecb;
    float3 CenterPosition;
    std::span<const PlayerLimbFindTargetModel> Targets;

    void operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask);
};

struct RangeLimbStateChangerSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;
    using UpdateBefore = Ecs::Types<ApplyDamageSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery _enemyEntityQuery;
    Ecs::EntityQuery _limbEntityQuery;
    Ecs::EntityQuery _targetQuery;
};

}  // namespace Velmora::Systems
