/*
 * Runs the shared HitFirstTargetWithin test for fire arrows against a full list of enemies. The
 * work goes from the arrow check to the gathering, then to a parallel job, and last to the
 * playback that applies the recorded hits. The target list and the buffer live only for one
 * update.
 */
#include "game/systems/damage/PlayerFireArrowDirectProjectileDamageSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/damage/GatherAllEnemies.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerFireArrowDirectProjectileDamageJob::operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform,
                                                          const ProjectileDamageData& projectileDamageData, int sortKey,
                                                          const PlayerProjectileTag&, const SkillDyingDataCleanup&,
                                                          AfterDyingCleanupData& afterDyingCleanupData) {
    // Only the reach and the target list differ from the direct projectile test, so a change in
    // HitFirstTargetWithin alters both systems.
    HitFirstTargetWithin(HitDistance, Targets, Ecb, sortKey, entity, transform.Position, projectileDamageData.Damage,
                         afterDyingCleanupData);
}

void PlayerFireArrowDirectProjectileDamageSystem::OnCreate(Ecs::SystemState& state) {
    state.RequireForUpdate<PlayerTag>();
    EnemyQuery = GatherAllEnemies<PlayerProjectileDamageModel>::Query(state);
    // SkillDyingDataCleanup is what narrows player projectiles down to the arrows; the job reads
    // nothing from it.
    ArrowQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                          .WithAll<Ecs::LocalTransform, ProjectileDamageData, PlayerProjectileTag,
                                                   SkillDyingDataCleanup, AfterDyingCleanupData, PlayStateTag>()
                                          .WithDisabled<PauseStateTag>());
}

void PlayerFireArrowDirectProjectileDamageSystem::OnUpdate(Ecs::SystemState& state) {
    // Without an arrow in flight the enemies are not worth gathering.
    if (ArrowQuery.IsEmpty()) return;
    Ecs::EntityCommandBuffer ecb;
    std::vector<PlayerProjectileDamageModel> targets;
    // Gather needs this list as an output, but nothing here reads it afterwards.
    std::vector<int32_t> chunkStarts;
    GatherAllEnemies<PlayerProjectileDamageModel>::Gather(EnemyQuery, targets, chunkStarts);
    if (!targets.empty()) {
        state.Dependency =
            ArrowQuery.ScheduleParallel(PlayerFireArrowDirectProjectileDamageJob{targets, ecb.AsParallelWriter()});
        // Waits for the job because it still views the local targets and records into ecb, which
        // is played back next.
        state.Dependency.Complete();
    }
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
