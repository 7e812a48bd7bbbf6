/*
 * Decides per enemy whether it attacks or moves and writes the answer into the two state tags,
 * chunk by chunk on worker threads. Chunks that have both tags get their bits written directly;
 * the others go through the command buffer.
 */
#include "game/systems/state/EnemyStateChangerSystem.h"

#include <algorithm>

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void EnemyStateChangerJob::operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask) {
    const auto transforms = chunk.GetComponents<Ecs::LocalTransform>();
    const auto ranges = chunk.GetComponents<DamageRangeData>();
    const auto times = chunk.GetComponents<DamageTimeData>();
    const auto agents = chunk.GetComponents<Navigation::AgentBody>();
    // The query does not ask for the state tags, so a chunk may lack one and then has no bits to
    // write in place.
    if (!chunk.Has<AttackStateTag>() || !chunk.Has<MoveStateTag>()) {
        const auto entities = chunk.GetEntities();
        mask.ForEachSet([&](int i) {
            const bool attacks = Decide(transforms[size_t(i)], ranges[size_t(i)], times[size_t(i)], agents[size_t(i)]);
            Ecb.SetComponentEnabled<AttackStateTag>(chunkIndex, entities[size_t(i)], attacks);
            Ecb.SetComponentEnabled<MoveStateTag>(chunkIndex, entities[size_t(i)], !attacks);
        });
        return;
    }
    uint64_t* attack = chunk.GetEnabledWords<AttackStateTag>().data();
    uint64_t* move = chunk.GetEnabledWords<MoveStateTag>().data();
    const int count = chunk.Count();
    for (int w = 0; w * 64 < count; ++w) {
        const uint64_t visited = mask.Words[w];
        if (!visited) continue;
        uint64_t attacking = 0;
        // The last word may be partly filled: with 70 enemies the second word covers 6 bits.
        const int end = std::min(64, count - w * 64);
        for (int bit = 0; bit < end; ++bit) {
            if (!((visited >> bit) & 1u)) continue;
            const size_t i = size_t(w * 64 + bit);
            if (Decide(transforms[i], ranges[i], times[i], agents[i])) attacking |= 1ull << bit;
        }
        // Bits of enemies not visited keep their value. With attack 1100, visited 0110 and
        // attacking 0010 the result is 1010: bit 3 is kept, bit 2 goes off, bit 1 comes on. The
        // move word gets the opposite for the visited bits, so each visited enemy ends with
        // exactly one of the two on.
        attack[w] = (attack[w] & ~visited) | (attacking & visited);
        move[w] = (move[w] & ~visited) | (~attacking & visited);
    }
}

void EnemyStateChangerSystem::OnCreate(Ecs::SystemState& state) {
    TargetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    EnemyQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<Ecs::LocalTransform, DamageRangeData, DamageTimeData, Navigation::AgentBody>());
    state.RequireForUpdate(TargetQuery);
}

void EnemyStateChangerSystem::OnUpdate(Ecs::SystemState& state) {
    const float3 target =
        state.EntityManager().GetComponentData<Ecs::LocalTransform>(TargetQuery.GetSingletonEntity()).Position;
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = EnemyQuery.ScheduleParallelChunks(EnemyStateChangerJob{ecb.AsParallelWriter(), target});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
