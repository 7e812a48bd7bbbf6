// Turns pending hits into lost health once a frame. Dealers never write health: they append a
// TakeDamageBuffer element per hit, and this system subtracts every pending element in order, empties
// the buffer and marks the entity for removal once its health is at or below 0. Only playing
// entities are touched, so hits taken during a pause wait and land in full at the first update in
// play. Runs after the transform group; the producers that must land in the same frame order
// themselves before it.
#pragma once

#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"

namespace Velmora::Systems {

struct ApplyDamageJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity entity, Components::HealthData& healthData,
                    Ecs::DynamicBuffer<Components::TakeDamageBuffer> takeDamageBuffers,
                    [[maybe_unused]] const Components::PlayStateTag& playStateTag, int sortKey) {
        // One subtraction per hit, in single precision: the result must not depend on how the hits
        // would group if summed first.
        for (const Components::TakeDamageBuffer& hit : takeDamageBuffers) healthData.CurrentHealth -= hit.DamageValue;
        takeDamageBuffers.Clear();
        if (healthData.CurrentHealth <= 0.0f) Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, entity, true);
    }
};

struct ApplyDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery DamageableQuery;
};

}  // namespace Velmora::Systems
