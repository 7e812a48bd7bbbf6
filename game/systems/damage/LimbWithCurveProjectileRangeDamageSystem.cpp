/*
 * Turns curve limbs towards their targets and launches their shells in two stages. OnUpdate first
 * gathers the positions of the enemies in reach into one list, then runs the limb job in parallel
 * over that list, or switches limbs off when the list is empty. The job changes the limb's
 * transform and shot flag directly, but new entities go through the command buffer, which is
 * played back after the jobs are complete.
 */
#include "game/systems/damage/LimbWithCurveProjectileRangeDamageSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"
#include "game/systems/damage/FindEnemiesInRange.h"
#include "game/systems/damage/RangeLimbAttackSteps.h"

namespace Velmora::Systems {

using namespace Components;

// NearestIndex answers with a negative index when nothing is in range; that becomes the origin,
// which the shot check in operator() recognises by its length.
float3 LimbWithCurveProjectileRangeDamageJob::GetTheNearestTargetPosition(const float3& myPosition, float range) const {
    const int nearest =
        RangeLimbAttackSteps::NearestIndex(Targets, myPosition, range, [](const float3& target) { return target; });
    return nearest < 0 ? float3(0.0f) : Targets[size_t(nearest)];
}

void LimbWithCurveProjectileRangeDamageJob::Rotation(Ecs::LocalTransform& transform, const float3& position) const {
    RangeLimbAttackSteps::TurnTowards(transform, transform.Position, position, DeltaTime);
}

void LimbWithCurveProjectileRangeDamageJob::operator()(Ecs::LocalTransform& transform, const DamageData& damage,
                                                       const DamageRangeData& damageRange,
                                                       const CurveProjectileDamageData& curveDamage,
                                                       const ProjectileEntityData& projectile,
                                                       CanRangeAttackerLimbData& canAttack,
                                                       const DyingSpawnData& dyingSpawn, int sortKey) {
    const float3 target = GetTheNearestTargetPosition(transform.Position, damageRange.AttackRange);
    Rotation(transform, target);
    if (!canAttack.CanAttack) return;
    if (glm::length(target) < NoTargetDistance) return;
    // Cleared only after both checks have passed. Clearing it before the distance check would lose
    // a reported shot whenever the limb has no target at that moment.
    canAttack.CanAttack = false;

    // Unlike the shell and the impact messenger below, this copy keeps its DestroyTag as
    // instantiated, so it can die at once. The shot point goes into its cleanup record because
    // that record is what outlives it.
    const Ecs::Entity muzzle = Ecb.Instantiate(sortKey, dyingSpawn.Entity);
    Ecb.AddComponent(sortKey, muzzle, AfterDyingCleanupData{{}, canAttack.FirstPosition, 0});
    Ecb.AddComponent(sortKey, muzzle, RangeLimbAttackerStartCleanupTag{});

    const Ecs::Entity shell = Ecb.Instantiate(sortKey, projectile.Entity);
    Ecb.SetComponentEnabled<DestroyTag>(sortKey, shell, false);
    Ecb.SetComponent(sortKey, shell, RangeLimbAttackSteps::LaunchTransform(canAttack.FirstPosition, target));
    CurveProjectileMoveData arc;
    // The distance is taken from the limb itself, not from the shot point where the arc starts: a
    // target 6 away gives a height of 3.
    arc.Height = HeightPerDistance * glm::length(target - transform.Position);
    arc.SpawnPosition = canAttack.FirstPosition;
    arc.TargetPosition = target;
    Ecb.SetComponent(sortKey, shell, arc);
    Ecb.SetComponent(sortKey, shell, ProjectileDamageData{{}, float(damage.MaxDamage)});

    // A lasting area hurts at every physics step it overlaps an enemy, so it carries the damage of
    // one update (MaxDamage per second over this frame's time) rather than the whole shot.
    const float landingDamage =
        curveDamage.IsContinueDamage ? DeltaTime * float(damage.MaxDamage) : float(damage.MaxDamage);

    // A second copy of the same template as the muzzle, but with DestroyTag off, since it has to
    // wait for the shell. The shell's landing record below keeps the reference to it.
    const Ecs::Entity impact = Ecb.Instantiate(sortKey, dyingSpawn.Entity);
    Ecb.SetComponentEnabled<DestroyTag>(sortKey, impact, false);

    CurveProjectileCleanupData landing;
    landing.DamageEntity = curveDamage.DamagePhysicsEntity;
    landing.ParticleDyingEntity = impact;
    landing.IsContinueDamage = curveDamage.IsContinueDamage;
    landing.Percent = curveDamage.Percent;
    landing.MaxLifeTime = curveDamage.MaxLifeTime;
    landing.CurrentLifeTime = 0.0f;
    // With a MaxDamage of 50 and a frame of 0.02 seconds, a lasting area carries 1, and any other
    // landing carries 50.
    landing.Damage = landingDamage;
    Ecb.AddComponent(sortKey, shell, landing);
    Ecb.AddComponent(sortKey, shell, AfterDyingCleanupData{});
}

void LimbWithCurveProjectileRangeDamageSystem::OnCreate(Ecs::SystemState& state) {
    EnemyQuery = FindEnemiesInRange<float3>::Query(state);
    LimbQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc()
            .WithAll<DamageData, AttackerLimbTag, RangeAttackerLimbTag, RangeWithProjectileAttackerTag, DamageRangeData,
                     ActiveRangeAttackerLimbTag, CurveProjectileDamageData, RangeAttackerLimbWithCurveProjectileTag>()
            .WithAll<DamageTimeData, Ecs::LocalTransform, ProjectileEntityData, CanRangeAttackerLimbData, DyingSpawnData>()
            .WithDisabled<PauseStateTag>());
    // Selects by the tag for projectile limbs in general, not the curve tag, so switching off
    // reaches beyond the limbs this system fires. It has no pause condition either.
    ActiveFamilyQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<ActiveRangeAttackerLimbTag, RangeAttackerLimbWithProjectileTag>());
}

void LimbWithCurveProjectileRangeDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    std::vector<float3> targets;
    state.Dependency = EnemyQuery.ScheduleChunks(FindEnemiesInRange<float3>{&targets});
    state.Dependency.Complete();

    if (!targets.empty()) {
        // The job only views the list through a span, so `targets` must stay alive and unchanged
        // until Complete returns.
        state.Dependency = LimbQuery.ScheduleParallel(
            LimbWithCurveProjectileRangeDamageJob{state.Time().DeltaTime, targets, ecb.AsParallelWriter()});
        state.Dependency.Complete();
    } else {
        RangeLimbAttackSteps::DeactivateLimbs(ActiveFamilyQuery, ecb);
    }
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
