// Gathers the enemies that some range limb has within reach (InRangeTag on), in chunk order and
// then entity order: the targets of the range limbs and of the player's projectiles. A target is
// the enemy's position, or a record of its position and the enemy when the hit goes to the enemy
// itself. Runs as one job, since all chunks append to one list.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/ArchetypeChunk.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"

namespace Velmora::Systems {

// Position-only targets are float3; others are records with Position and Entity.
template <class Target>
struct FindEnemiesInRange {
    std::vector<Target>* Targets;

    // The enemies a limb or projectile may aim at.
    static Ecs::EntityQuery Query(Ecs::SystemState& state) {
        return state.GetEntityQuery(
            Ecs::EntityQueryDesc().WithAll<Components::EnemyTag, Ecs::LocalTransform, Components::InRangeTag>());
    }

    void operator()(Ecs::ArchetypeChunk chunk, int, const Ecs::ChunkMask& mask) const {
        const std::span<const Ecs::LocalTransform> transforms = chunk.GetComponents<Ecs::LocalTransform>();
        if constexpr (std::is_same_v<Target, float3>) {
            mask.ForEachSet([&](int i) { Targets->push_back(transforms[size_t(i)].Position); });
        } else {
            const std::span<const Ecs::Entity> entities = chunk.GetEntities();
            mask.ForEachSet([&](int i) { Targets->push_back(Target{transforms[size_t(i)].Position, entities[size_t(i)]}); });
        }
    }
};

}  // namespace Velmora::Systems
