// Puts a crowd of enemies into a world that holds the baked Game scene, the way a late fight has
// them: every row of the scene's spawn list unlocked, each copy made by the spawn job itself (so it
// carries what a spawned enemy carries and sits in the archetypes spawning fills), on the ring
// around `center`, and already in play as the start-up systems would leave it.
#pragma once

#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityManager.h"
#include "game/components/EnemyComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/systems/spawning/EnemySpawnJob.h"

namespace Velmora::Bench {

class EnemyCrowd {
public:
    explicit EnemyCrowd(Ecs::EntityManager& manager) : _manager(manager) {
        using namespace Components;
        const Ecs::Entity spawner = manager.GetSingletonEntity<EnemySpawnerTag>();
        auto list = manager.GetBuffer<EnemyEntitiesBuffer>(spawner);
        _spawnList.assign(list.begin(), list.end());
        _waves = manager.GetComponentData<SpawnDynamicData>(spawner);
        _random = manager.GetComponentData<RandomData>(spawner);
        while (_waves.WaveLevel < int(_spawnList.size()) + 1) Systems::EnemySpawnJob::CounterProcess(_waves, _spawnList);
    }

    // Copies `count` enemies; returns them.
    std::vector<Ecs::Entity> Spawn(int count, float3 center = float3(0.0f)) {
        using namespace Components;
        Ecs::EntityCommandBuffer ecb;
        Systems::EnemySpawnJob job;
        job.Ecb = &ecb;
        job.DeltaTime = 1.0f;
        job.Target = center;
        const SpawnDistanceData distance{{}, 14.0f};
        for (int i = 0; i < count; ++i) job.Execute(distance, _waves, _random, _spawnList, PlayStateTag{});
        ecb.Playback(_manager);

        const Ecs::EntityQuery fresh =
            _manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<EnemyTag, PlayStateTag, PauseStateTag>());
        std::vector<Ecs::Entity> made = fresh.ToEntityArray();
        for (const Ecs::Entity enemy : made) _manager.SetComponentEnabled<PauseStateTag>(enemy, false);
        return made;
    }

private:
    Ecs::EntityManager& _manager;
    std::vector<Components::EnemyEntitiesBuffer> _spawnList;
    Components::SpawnDynamicData _waves;
    Components::RandomData _random;
};

}  // namespace Velmora::Bench
