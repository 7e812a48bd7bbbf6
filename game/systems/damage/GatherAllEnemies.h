// Gathers every enemy in the world, in chunk order and then entity order, however far from the
// player and whether or not a limb has it in reach: the targets of the damage skills. A record is
// the enemy's position, plus the enemy itself when the record has an Entity field. Runs as one job,
// since all chunks append to one list.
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
    std::vector<Model>* Targets;

    static Ecs::EntityQuery Query(Ecs::SystemState& state) {
        return state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<Components::EnemyTag, Ecs::LocalTransform>());
    }

    void operator()(Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) const {
        const std::span<const Ecs::LocalTransform> transforms = chunk.GetComponents<Ecs::LocalTransform>();
        if constexpr (requires(Model model) { model.Entity; }) {
            const std::span<const Ecs::Entity> entities = chunk.GetEntities();
            mask.ForEachSet([&](int i) { Targets->push_back(Model{transforms[size_t(i)].Position, entities[size_t(i)]}); });
        } else {
            mask.ForEachSet([&](int i) { Targets->push_back(Model{transforms[size_t(i)].Position}); });
        }
    }
};

}  // namespace Velmora::Systems
