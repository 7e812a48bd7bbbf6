// Gathers every enemy in the world, in chunk order and then entity order, however far from the
// player and whether or not a limb has it in reach: the targets of the damage skills. A record is
// the enemy's position, plus the enemy itself when the record has an Entity field. Each chunk's
// records have their place worked out first, so the chunks fill the list in parallel.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/ArchetypeChunk.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/EnemyComponents.h"

namespace Velmora::Systems {

template <class Model>
struct GatherAllEnemies {
    static Ecs::EntityQuery Query(Ecs::SystemState& state) {
        return state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<Components::EnemyTag, Ecs::LocalTransform>());
    }

    // Replaces `targets` with the records of `query`'s enemies; `chunkStarts` is scratch.
    static void Gather(const Ecs::EntityQuery& query, std::vector<Model>& targets, std::vector<int32_t>& chunkStarts) {
        chunkStarts.clear();
        int32_t count = 0;
        query.ForEachChunk([&](Ecs::ArchetypeChunk, int, const Ecs::ChunkMask& mask) {
            chunkStarts.push_back(count);
            count += mask.Count();
        });
        targets.resize(size_t(count));
        query.ScheduleParallelChunks(GatherAllEnemies{targets.data(), chunkStarts.data()}).Complete();
    }

    Model* Targets;
    const int32_t* ChunkStarts;

    void operator()(Ecs::ArchetypeChunk chunk, int chunkIndex, const Ecs::ChunkMask& mask) const {
        const std::span<const Ecs::LocalTransform> transforms = chunk.GetComponents<Ecs::LocalTransform>();
        Model* out = Targets + ChunkStarts[chunkIndex];
        if constexpr (requires(Model model) { model.Entity; }) {
            const std::span<const Ecs::Entity> entities = chunk.GetEntities();
            mask.ForEachSet([&](int i) { *out++ = Model{transforms[size_t(i)].Position, entities[size_t(i)]}; });
        } else {
            mask.ForEachSet([&](int i) { *out++ = Model{transforms[size_t(i)].Position}; });
        }
    }
};

}  // namespace Velmora::Systems
