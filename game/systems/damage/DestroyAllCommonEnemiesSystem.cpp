/*
 * Gathers the common enemies on the main thread, then lets a job over the armed bombs mark each
 * bomb and the whole enemy list.
 */
#include "game/systems/damage/DestroyAllCommonEnemiesSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "game/components/EnemyComponents.h"

namespace Velmora::Systems {

using namespace Components;

void DestroyAllCommonEnemiesSystem::OnCreate(Ecs::SystemState& state) {
    // WithPresent matches DestroyTag whether on or off; WithAll would find only entities already
    // marked.
    CommonEnemyQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<CommonEnemyTag>().WithPresent<DestroyTag>());
    ArmedBombQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<ActiveUltiBombTag>().WithPresent<DestroyTag>());
    state.RequireForUpdate(ArmedBombQuery);
}

void DestroyAllCommonEnemiesSystem::OnUpdate(Ecs::SystemState& state) {
    // Bombs lie on the field long before one is caught; only gather the enemies when one is armed.
    if (ArmedBombQuery.IsEmpty()) return;
    // The job holds a span over this vector, so it must live until Complete returns. Two bombs and
    // three enemies record 2 + 2 * 3 = 8 commands.
    const std::vector<Ecs::Entity> enemies = CommonEnemyQuery.ToEntityArray();
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = ArmedBombQuery.ScheduleParallel(DestroyAllCommonEnemiesJob{enemies, ecb.AsParallelWriter()});
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
