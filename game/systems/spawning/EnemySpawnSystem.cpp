/*
 * Drives one spawn pass per update: the target's position and the frame time go into an
 * EnemySpawnJob, which shares a command buffer and a list of empty spawners with the system. Both
 * are worked off once the pass has ended.
 */
#include "game/systems/spawning/EnemySpawnSystem.h"

#include "engine/core/Log.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/SpawnerComponents.h"
#include "game/systems/spawning/EnemySpawnJob.h"

namespace Velmora::Systems {

using namespace Components;

void EnemySpawnSystem::OnCreate(Ecs::SystemState& state) {
    _targetQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<TargetTag>());
    _spawnerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                             .WithAll<SpawnDistanceData, PlayStateTag, SpawnDynamicData, RandomData,
                                                      EnemyEntitiesBuffer>()
                                             .WithDisabled<PauseStateTag>());
    state.RequireForUpdate(_targetQuery);
}

void EnemySpawnSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    const float3 target = manager.GetComponentData<Ecs::LocalTransform>(_targetQuery.GetSingletonEntity()).Position;

    Ecs::EntityCommandBuffer ecb;
    // The list is a member reused from frame to frame; without this, spawners noted earlier would
    // be gone through again.
    _emptyLists.clear();
    EnemySpawnJob job;
    job.Ecb = &ecb;
    job.DeltaTime = state.Time().DeltaTime;
    job.Target = target;
    job.EmptyLists = &_emptyLists;
    _spawnerQuery.ForEach(job);
    ecb.Playback(manager);

    // insert().second is true just for an entity not yet in the set, so a spawner empty for 100
    // frames gives one warning. Entries are not removed, so one refilled and emptied again stays
    // quiet.
    for (Ecs::Entity spawner : _emptyLists)
        if (_reportedEmpty.insert(spawner).second)
            Log::Warn("Enemy spawner {} has an empty enemy list and spawns nothing", spawner.ToString());
}

}  // namespace Velmora::Systems
