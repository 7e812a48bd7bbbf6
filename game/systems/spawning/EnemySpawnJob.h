// EnemySpawnJob: one enemy spawner's frame. The spawner's timer runs up to its interval; each time
// it gets there one enemy is copied onto a ring around the target, its kind picked by weight among
// the enabled entries of the spawner's enemy list, and the spawn is counted towards the wave. A
// finished wave needs 10 % more spawns, shortens the interval to three quarters (not below 0.05 s)
// and switches on the next entry of the list.
//
// Every draw comes from the spawner's own generator, in a fixed order (angle, distance, repeated
// while the point is too near the world origin, then the pick), so a spawner's enemies follow from
// its baked seed alone.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SpawnerComponents.h"

namespace Velmora::Systems {

struct EnemySpawnJob {
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    float DeltaTime = 0.0f;
    float3 Target{0.0f};
    // Spawners visited with an empty enemy list; they have nothing to copy and are left untouched.
    std::vector<Ecs::Entity>* EmptyLists = nullptr;

    void operator()(Ecs::Entity spawner, const Components::SpawnDistanceData& distance,
                    Components::SpawnDynamicData& dynamic, Components::RandomData& random,
                    Ecs::DynamicBuffer<Components::EnemyEntitiesBuffer> enemies, const Components::PlayStateTag& play);

    // The list must not be empty.
    void Execute(const Components::SpawnDistanceData& distance, Components::SpawnDynamicData& dynamic,
                 Components::RandomData& random, std::span<Components::EnemyEntitiesBuffer> enemies,
                 const Components::PlayStateTag& play);

    // A point at MaxDistance to MaxDistance + 10 from the target in the horizontal plane, at the
    // target's height, never within 0.1 of the world origin.
    static float3 GenerateRandomPosition(Components::RandomData& random, float3 target,
                                         const Components::SpawnDistanceData& distance);

    // The list position of the picked entry; 0 when no entry is enabled. Always takes one draw.
    static int GetRandomIndex(std::span<const Components::EnemyEntitiesBuffer> enemies, Components::RandomData& random);

    // Counts one spawn; at the end of a wave starts the next one.
    // The spawns of the wave after one of `count` spawns.
    static int32_t NextWaveCount(int32_t count);
    static void CounterProcess(Components::SpawnDynamicData& dynamic, std::span<Components::EnemyEntitiesBuffer> enemies);
};

}  // namespace Velmora::Systems
