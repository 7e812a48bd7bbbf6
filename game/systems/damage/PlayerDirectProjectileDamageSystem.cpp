/*
 * Tests player projectiles against a list of enemy positions rebuilt each update. One job gathers
 * the targets, a second runs HitFirstTargetWithin for each projectile, and the recorded hits are
 * played back at the end. Each stage is completed before the next one reads its result.
 */
#include "game/systems/damage/PlayerDirectProjectileDamageSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "game/components/PlayerComponents.h"
#include "game/systems/damage/FindEnemiesInRange.h"

namespace Velmora::Systems {

using namespace Components;

void HitFirstTargetWithin(float hitDistance, std::span<const PlayerProjectileDamageModel> targets,
                          Ecs::EntityCommandBuffer::ParallelWriter& ecb, int sortKey, Ecs::Entity projectile,
                          const float3& position, float damage, AfterDyingCleanupData& remains) {
    for (const PlayerProjectileDamageModel& target : targets) {
        // The negated test also skips a distance that is not a number. With a reach of 0.5, a
        // target at exactly 0.5 is hit and one at 0.51 is passed over.
        if (!(glm::length(target.Position - position) <= hitDistance)) continue;
        // Appending keeps the hits of several projectiles on one enemy as separate entries, where
        // setting a value would let one replace another.
        ecb.AppendToBuffer(sortKey, target.Entity, TakeDamageBuffer{{}, damage});
        ecb.SetComponentEnabled<DestroyTag>(sortKey, projectile, true);
        // Written directly rather than through the buffer, because the record belongs to the
        // projectile this call is handling.
        remains.LastPosition = position;
        return;
    }
}

void PlayerDirectProjectileDamageJob::operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform,
                                                 const ProjectileDamageData& projectileDamageData, int sortKey,
                                                 const PlayStateTag&, const PlayerProjectileTag&,
                                                 AfterDyingCleanupData& afterDyingCleanupData) {
    HitFirstTargetWithin(HitDistance, Targets, Ecb, sortKey, entity, transform.Position, projectileDamageData.Damage,
                         afterDyingCleanupData);
}

void PlayerDirectProjectileDamageSystem::OnCreate(Ecs::SystemState& state) {
    state.RequireForUpdate<PlayerTag>();
    EnemyQuery = FindEnemiesInRange<PlayerProjectileDamageModel>::Query(state);
    // Projectiles stop being tested while PauseStateTag is enabled on them.
    ProjectileQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc()
            .WithAll<Ecs::LocalTransform, ProjectileDamageData, PlayStateTag, PlayerProjectileTag, AfterDyingCleanupData>()
            .WithDisabled<PauseStateTag>());
}

void PlayerDirectProjectileDamageSystem::OnUpdate(Ecs::SystemState& state) {
    std::vector<PlayerProjectileDamageModel> targets;
    state.Dependency = EnemyQuery.ScheduleChunks(FindEnemiesInRange<PlayerProjectileDamageModel>{&targets});
    // The target list is a local vector filled by the job, so it may be read only after this
    // completes.
    state.Dependency.Complete();
    if (targets.empty()) return;

    Ecs::EntityCommandBuffer ecb;
    state.Dependency = ProjectileQuery.ScheduleParallel(PlayerDirectProjectileDamageJob{targets, ecb.AsParallelWriter()});
    // The job holds a view of the targets and writes into ecb; both must be finished with before
    // playback and before the locals go away.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
