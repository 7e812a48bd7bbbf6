/*
 * Turns direct limbs towards their targets and fires their bolts. OnUpdate gathers the positions
 * of enemies in reach and waits for them, since the limb job reads that list from parallel
 * workers; an empty list switches limbs off instead. Bolts are recorded in a command buffer and
 * appear at the playback that ends the update.
 */
#include "game/systems/damage/LimbWithDirectProjectileRangeDamageSystem.h"

#include <vector>

#include "engine/ecs/SystemState.h"
#include "engine/ecs/World.h"
#include "game/components/GameStateComponents.h"
#include "game/systems/damage/DirectProjectileAfterDestroySystem.h"
#include "game/systems/damage/FindEnemiesInRange.h"
#include "game/systems/damage/RangeLimbAttackSteps.h"

namespace Velmora::Systems {

using namespace Components;

// A negative index means that nothing is in this limb's range, even though the list itself is not
// empty; the limb is then given the origin as its target.
float3 LimbWithDirectProjectileRangeDamageJob::GetTheNearestTargetPosition(const float3& myPosition, float range) const {
    const int nearest =
        RangeLimbAttackSteps::NearestIndex(Targets, myPosition, range, [](const float3& target) { return target; });
    return nearest < 0 ? float3(0.0f) : Targets[size_t(nearest)];
}

// The direction is measured from the shot point rather than the limb's own position, so the aim
// follows the line the bolt will take.
void LimbWithDirectProjectileRangeDamageJob::Rotation(Ecs::LocalTransform& transform, const float3& firstPosition,
                                                      const float3& position) const {
    RangeLimbAttackSteps::TurnTowards(transform, firstPosition, position, DeltaTime);
}

void LimbWithDirectProjectileRangeDamageJob::operator()(Ecs::LocalTransform& transform, const DamageData& damage,
                                                        const DamageRangeData& damageRange,
                                                        const ProjectileEntityData& projectile,
                                                        CanRangeAttackerLimbData& canAttack, int sortKey) {
    const float3 target = GetTheNearestTargetPosition(transform.Position, damageRange.AttackRange);
    Rotation(transform, canAttack.FirstPosition, target);
    if (!canAttack.CanAttack) return;
    // Cleared as soon as the shot is taken up, with no check for a target, so one report gives
    // exactly one bolt and no shot stays pending.
    canAttack.CanAttack = false;

    const Ecs::Entity bolt = Ecb.Instantiate(sortKey, projectile.Entity);
    Ecb.SetComponentEnabled<DestroyTag>(sortKey, bolt, false);
    Ecb.SetComponent(sortKey, bolt, RangeLimbAttackSteps::LaunchTransform(canAttack.FirstPosition, target));
    Ecb.SetComponent(sortKey, bolt, ProjectileDamageData{{}, float(damage.MaxDamage)});
    // These two are added to the copy so that something of the bolt remains after its destruction:
    // the tag marks the remains as a direct bolt's, and the record starts with default values.
    Ecb.AddComponent(sortKey, bolt, DirectProjectileCleanupTag{});
    Ecb.AddComponent(sortKey, bolt, AfterDyingCleanupData{});
}

void LimbWithDirectProjectileRangeDamageSystem::OnCreate(Ecs::SystemState& state) {
    Ecs::World& world = state.World();
    // The lookup comes first so that a world which already has the system does not get a second
    // one.
    if (!world.GetExistingSystem<DirectProjectileAfterDestroySystem>()) world.AddSystem<DirectProjectileAfterDestroySystem>();

    EnemyQuery = FindEnemiesInRange<float3>::Query(state);
    LimbQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc()
            .WithAll<DamageData, AttackerLimbTag, RangeAttackerLimbTag, RangeWithProjectileAttackerTag, DamageRangeData,
                     ActiveRangeAttackerLimbTag, RangeAttackerLimbWithDirectProjectileTag>()
            .WithAll<DamageTimeData, Ecs::LocalTransform, ProjectileEntityData, CanRangeAttackerLimbData>()
            .WithDisabled<PauseStateTag>());
    // Matches active limbs by the general projectile tag, so limbs of other projectile kinds are
    // switched off along with the direct ones.
    ActiveFamilyQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc().WithAll<ActiveRangeAttackerLimbTag, RangeAttackerLimbWithProjectileTag>());
}

void LimbWithDirectProjectileRangeDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    std::vector<float3> targets;
    state.Dependency = EnemyQuery.ScheduleChunks(FindEnemiesInRange<float3>{&targets});
    state.Dependency.Complete();

    if (!targets.empty()) {
        state.Dependency = LimbQuery.ScheduleParallel(
            LimbWithDirectProjectileRangeDamageJob{state.Time().DeltaTime, targets, ecb.AsParallelWriter()});
        // Both the target list and the command buffer are locals used by the job, so it must
        // finish before the playback and before they go out of scope.
        state.Dependency.Complete();
    } else {
        RangeLimbAttackSteps::DeactivateLimbs(ActiveFamilyQuery, ecb);
    }
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
