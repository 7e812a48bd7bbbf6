/*
 * Works out which range limbs have an enemy within reach of the target entity, and which enemies
 * carry InRangeTag. When the tags are present, one parallel pass over the enemies writes the final
 * result directly; otherwise each limb's verdict on each enemy is recorded and played back in
 * order. Both ways must leave the same state: a limb is active if any enemy is inside its reach,
 * and an enemy's tag follows the last limb in the list.
 */
#include "game/systems/state/RangeLimbStateChangerSystem.h"

#include <algorithm>
#include <limits>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/LimbComponents.h"
#include "game/core/helpers/DebugHelper.h"

namespace Velmora::Systems {

using namespace Components;

// Needs InRangeTag in the chunk, which EveryTagPresent checks beforehand. Besides the tag bits it
// leaves the chunk's smallest squared distance, from which the caller settles the limbs.
void RangeLimbEnemyJob::operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask) const {
    const std::span<const Ecs::LocalTransform> transforms = chunk.GetComponents<Ecs::LocalTransform>();
    uint64_t* inRange = chunk.GetEnabledWords<InRangeTag>().data();
    float closest = std::numeric_limits<float>::infinity();
    const int count = chunk.Count();
    for (int w = 0; w * 64 < count; ++w) {
        const uint64_t visited = mask.Words[w];
        if (!visited) continue;
        uint64_t inside = 0;
        const int end = std::min(64, count - w * 64);
        for (int bit = 0; bit < end; ++bit) {
            if (!((visited >> bit) & 1u)) continue;
            const float distanceSq = DistanceSqFromCenter(transforms[size_t(w * 64 + bit)].Position, CenterPosition);
            // A NaN is closest to nothing, as it is inside no limb's reach.
            if (distanceSq < closest) closest = distanceSq;
            // Just the last limb's reach counts for the tag. With reaches 5 and then 3, an enemy
            // at distance 4 has 16 against 9 and its bit stays off, though the first limb becomes
            // active.
            if (distanceSq < LastRangeSq) inside |= 1ull << bit;
        }
        // Enemies outside the mask keep the bit they had.
        inRange[w] = (inRange[w] & ~visited) | (inside & visited);
    }
    // Stays infinity when nothing was visited, which changes no minimum.
    ChunkClosestSq[chunkIndex] = closest;
}

// Copies positions and entities into one list, so the limbs can each go through the enemies
// without walking the chunks again. It appends to a shared vector and so must not run on several
// threads at once.
void FindAllEnemies::operator()(Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) {
    const std::span<const Ecs::Entity> entities = chunk.GetEntities();
    const std::span<const Ecs::LocalTransform> transforms = chunk.GetComponents<Ecs::LocalTransform>();
    mask.ForEachSet([&](int i) { Targets->push_back({transforms[size_t(i)].Position, entities[size_t(i)]}); });
}

// Records one command per enemy for this limb. Later commands override earlier ones at playback,
// so the order in which limbs are handed in decides the enemies' tags.
void RangeLimbStateChangerJob::operator()(const RangeLimbReach& limb) {
    bool found = false;
    for (const PlayerLimbFindTargetModel& target : Targets) {
        if (DistanceSqFromCenter(target.Position, CenterPosition) < limb.RangeSq) {
            Ecb->SetComponentEnabled<ActiveRangeAttackerLimbTag>(limb.Limb, true);
            Ecb->SetComponentEnabled<InRangeTag>(target.Entity, true);
            found = true;
        } else {
            Ecb->SetComponentEnabled<InRangeTag>(target.Entity, false);
        }
    }
    // Known just after the whole list: one enemy out of reach says nothing about the others.
    if (!found) Ecb->SetComponentEnabled<ActiveRangeAttackerLimbTag>(limb.Limb, false);
}

void RangeLimbStateChangerSystem::OnCreate(Ecs::SystemState& state) {
    _enemyEntityQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag, Ecs::LocalTransform>());
    // ActiveRangeAttackerLimbTag is left out of the query, so inactive limbs are found too and can
    // be switched on.
    _limbEntityQuery =
        state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<DamageRangeData, AttackerLimbTag, RangeAttackerLimbTag>());
    _targetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    state.RequireForUpdate(_targetQuery);
}

void RangeLimbStateChangerSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    if (_enemyEntityQuery.IsEmpty()) return;
    const float3 center = manager.GetComponentData<Ecs::LocalTransform>(_targetQuery.GetSingletonEntity()).Position;

    std::vector<RangeLimbReach> limbs;
    bool limbsHaveTheirs = true;
    _limbEntityQuery.ForEachChunk([&](Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) {
        const std::span<const Ecs::Entity> entities = chunk.GetEntities();
        const std::span<const DamageRangeData> ranges = chunk.GetComponents<DamageRangeData>();
        // A chunk with no matching limb is ignored, as nothing in it will be written.
        if (!chunk.Has<ActiveRangeAttackerLimbTag>() && !mask.IsEmpty()) limbsHaveTheirs = false;
        mask.ForEachSet([&](int i) {
            const float range = ranges[size_t(i)].AttackRange;
            // Reaches are stored squared, to be compared with squared distances without a root.
            limbs.push_back({entities[size_t(i)], range * range});
            Helpers::DebugHelper::DrawCircle(center, range);
        });
    });
    // WriteEndState takes the last limb's reach with back(), which needs at least one limb.
    if (limbs.empty()) return;

    if (EveryTagPresent(limbsHaveTheirs)) WriteEndState(state, center, limbs);
    else RecordEveryVerdict(manager, center, limbs);
}

bool RangeLimbStateChangerSystem::EveryTagPresent(bool limbsHaveTheirs) const {
    bool present = limbsHaveTheirs;
    if (present) _enemyEntityQuery.ForEachChunk([&](Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) {
        if (!chunk.Has<InRangeTag>() && !mask.IsEmpty()) present = false;
    });
    return present;
}

void RangeLimbStateChangerSystem::WriteEndState(Ecs::SystemState& state, const float3& center,
                                                std::span<const RangeLimbReach> limbs) {
    // One slot per chunk lets the workers write their results without sharing a value.
    std::vector<float> chunkClosestSq(size_t(_enemyEntityQuery.CalculateChunkCount()),
                                      std::numeric_limits<float>::infinity());
    state.Dependency =
        _enemyEntityQuery.ScheduleParallelChunks(RangeLimbEnemyJob{center, limbs.back().RangeSq, chunkClosestSq.data()});
    // The jobs write into the local vector, so they must end before it is read.
    state.Dependency.Complete();
    float closestSq = std::numeric_limits<float>::infinity();
    for (const float chunkClosest : chunkClosestSq) closestSq = std::min(closestSq, chunkClosest);
    // A limb is active when any enemy is inside its reach, which the closest one tells.
    Ecs::EntityManager& manager = state.EntityManager();
    // With the closest enemy at a squared distance of 16, a limb of reach 5 (25) is switched on
    // and one of reach 3 (9) off.
    for (const RangeLimbReach& limb : limbs)
        manager.SetComponentEnabled<ActiveRangeAttackerLimbTag>(limb.Limb, closestSq < limb.RangeSq);
}

// Taken when a limb or an enemy lacks its tag. The limbs run one after another in list order,
// which makes the last one decide, as in WriteEndState.
void RangeLimbStateChangerSystem::RecordEveryVerdict(Ecs::EntityManager& manager, const float3& center,
                                                     std::span<const RangeLimbReach> limbs) {
    std::vector<PlayerLimbFindTargetModel> targets;
    _enemyEntityQuery.ForEachChunk(FindAllEnemies{&targets});
    Ecs::EntityCommandBuffer ecb;
    RangeLimbStateChangerJob job{&ecb, center, targets};
    for (const RangeLimbReach& limb : limbs) job(limb);
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
