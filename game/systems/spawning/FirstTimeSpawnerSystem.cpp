#include "game/systems/spawning/FirstTimeSpawnerSystem.h"

#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/SpawnerComponents.h"

namespace Velmora::Systems {

using Components::FirstTimeSpawnBuffer;

void FirstTimeSpawnerSystem::OnCreate(Ecs::SystemState& state) {
    SpawnListQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<FirstTimeSpawnBuffer>());
}

void FirstTimeSpawnerSystem::OnUpdate(Ecs::SystemState& state) {
    if (SpawnListQuery.IsEmpty()) return;
    Ecs::EntityManager& manager = state.EntityManager();
    const auto list = manager.GetBuffer<FirstTimeSpawnBuffer>(SpawnListQuery.GetSingletonEntity());
    const std::vector<FirstTimeSpawnBuffer> entries(list.begin(), list.end());
    // Off before playback: a list entry that fails to copy must not make every later frame copy
    // the entries before it again.
    state.Enabled = false;

    Ecs::EntityCommandBuffer ecb;
    for (const FirstTimeSpawnBuffer& entry : entries) {
        const Ecs::Entity copy = ecb.Instantiate(entry.Entity);
        ecb.SetComponent(copy, Ecs::LocalTransform::FromPosition(float3(0.0f, -100.0f, 0.0f)));
    }
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
