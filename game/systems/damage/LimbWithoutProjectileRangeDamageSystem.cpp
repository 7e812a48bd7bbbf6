/*
 * Lets range limbs hurt enemies without firing anything: despite the word Projectile in the job's
 * name, its damage goes straight into the target's TakeDamageBuffer. OnUpdate gathers position and
 * entity of the enemies in reach, then runs the limb job over them in parallel, or switches the
 * limbs off when there are none. The damage entries are recorded in a command buffer and reach the
 * enemies at playback.
 */
#include "game/systems/damage/LimbWithoutProjectileRangeDamageSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"
#include "game/components/LimbComponents.h"
#include "game/systems/damage/FindEnemiesInRange.h"
#include "game/systems/damage/RangeLimbAttackSteps.h"

namespace Velmora::Systems {

using namespace Components;

// With nothing in range the first gathered enemy is used, so the limb still turns to it and its
// timed hit lands there. This needs a list with at least one entry, which OnUpdate ensures by
// scheduling the job only then.
LimbWithProjectileRangeDamageModel LimbWithProjectileRangeDamageJob::GetTheNearestTargetPosition(const float3& myPosition,
                                                                                               float range) const {
    const int nearest = RangeLimbAttackSteps::NearestIndex(
        Targets, myPosition, range, [](const LimbWithProjectileRangeDamageModel& target) { return target.Position; });
    return Targets[size_t(nearest < 0 ? 0 : nearest)];
}

void LimbWithProjectileRangeDamageJob::Rotation(Ecs::LocalTransform& transform, const float3& position) const {
    RangeLimbAttackSteps::TurnTowards(transform, transform.Position, position, DeltaTime);
}

void LimbWithProjectileRangeDamageJob::operator()(Ecs::LocalTransform& transform, const DamageData& damage,
                                                  const DamageRangeData& damageRange, DamageTimeData& damageTime,
                                                  RandomData& random, int sortKey) {
    const LimbWithProjectileRangeDamageModel target =
        GetTheNearestTargetPosition(transform.Position, damageRange.AttackRange);
    Rotation(transform, target.Position);

    damageTime.CurrentAttackTime += DeltaTime;
    if (damageTime.CurrentAttackTime < damageTime.RandomAttackTime) return;
    // The timer restarts from 0 and a new interval is drawn for the next hit, so the pauses vary
    // between MinTime and MaxTime. The generator is held by reference, which carries its advanced
    // state on to the next draw.
    damageTime.CurrentAttackTime = 0.0f;
    damageTime.RandomAttackTime = random.Random.NextFloat(damageTime.MinTime, damageTime.MaxTime);
    const int32_t hit = random.Random.NextInt(damage.MinDamage, damage.MaxDamage);
    // The drawn hit is scaled by the frame time: 20 at 0.02 seconds appends 0.4. Appending gives
    // each hit its own entry, so limbs working in parallel can pick the same enemy without
    // overwriting one another.
    Ecb.AppendToBuffer(sortKey, target.Entity, TakeDamageBuffer{{}, DeltaTime * float(hit)});
}

void LimbWithoutProjectileRangeDamageSystem::OnCreate(Ecs::SystemState& state) {
    EnemyQuery = FindEnemiesInRange<LimbWithProjectileRangeDamageModel>::Query(state);
    LimbQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                         .WithAll<DamageData, AttackerLimbTag, PlayStateTag, RangeAttackerLimbTag,
                                                  DamageRangeData, ActiveRangeAttackerLimbTag,
                                                  RangeAttackerLimbWithoutProjectileTag>()
                                         .WithAll<DamageTimeData, RandomData, Ecs::LocalTransform>()
                                         .WithDisabled<PauseStateTag>());
    // Uses the tag for limbs without projectiles, so an empty target list here leaves limbs that
    // carry only the projectile tag switched on.
    ActiveFamilyQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<ActiveRangeAttackerLimbTag, RangeAttackerLimbWithoutProjectileTag>());
}

void LimbWithoutProjectileRangeDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    std::vector<LimbWithProjectileRangeDamageModel> targets;
    state.Dependency = EnemyQuery.ScheduleChunks(FindEnemiesInRange<LimbWithProjectileRangeDamageModel>{&targets});
    state.Dependency.Complete();

    if (!targets.empty()) {
        state.Dependency = LimbQuery.ScheduleParallel(
            LimbWithProjectileRangeDamageJob{state.Time().DeltaTime, targets, ecb.AsParallelWriter()});
        // Waits here because the job reads the local list and fills the local buffer, which is
        // played back next.
        state.Dependency.Complete();
    } else {
        RangeLimbAttackSteps::DeactivateLimbs(ActiveFamilyQuery, ecb);
    }
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
