/*
 * Fires rings of arrows from the skills that match the query. OnUpdate schedules the job, which
 * advances each skill's timer and, when a volley is due, records the arrows in a command buffer;
 * it then waits for the job and plays the buffer back. The arrows join the world only at that
 * playback, so no entities are created while the query is being walked.
 */
#include "game/systems/damage/FireArrowSkillDamageSystem.h"

#include <cmath>

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

// Arrow 1 of 4 gets θ = 90°, so it stands at centre + (0, 0, 1), and the quaternion, w first, is
// built from the half angle of 45° for a turn about the y axis. The division needs a fireCount
// other than 0; the volley loop calls this only when the count is at least 1.
Ecs::LocalTransform FireArrowSkillDamageJob::ArrowTransform(const float3& centre, int32_t index, int32_t fireCount) {
    // Single precision in this order of operations, so every platform places the ring alike.
    const float theta = float(index) * 360.0f / float(fireCount) * DegreesToRadians;
    const float cosine = float(std::cos(double(theta)));
    const float sine = float(std::sin(double(theta)));
    Ecs::LocalTransform arrow;
    arrow.Position = float3(centre.x + cosine, 0.0f, centre.z + sine);
    const float half = theta * 0.5f;
    arrow.Rotation = quaternion(std::cos(half), 0.0f, std::sin(half), 0.0f);
    arrow.Scale = 1.0f;
    return arrow;
}

void FireArrowSkillDamageJob::operator()(const Ecs::LocalTransform& transform, DamageTimeData& damageTime,
                                         const DamageData& damage, const FireArrowSkillData& fireArrow,
                                         const FireArrowProjectileData& projectile) {
    damageTime.CurrentAttackTime += DeltaTime;
    if (damageTime.CurrentAttackTime < damageTime.MaxTime) return;
    // The overshoot is dropped, so one update fires at most one volley: with a MaxTime of 2, a
    // timer that reaches 2.03 goes back to 0, not to 0.03.
    damageTime.CurrentAttackTime = 0.0f;

    for (int32_t i = 0; i < fireArrow.FireCount; ++i) {
        const Ecs::Entity arrow = Ecb->Instantiate(projectile.Entity);
        Ecb->SetComponent(arrow, ArrowTransform(transform.Position, i, fireArrow.FireCount));
        Ecb->SetComponent(arrow, ProjectileDamageData{{}, float(damage.MaxDamage)});
        Ecb->AddComponent(arrow, SkillDyingDataCleanup{{}, Enums::SkillParticleType::FireArrow, fireArrow.Level,
                                                       damage.MaxDamage, true});
        Ecb->AddComponent(arrow, AfterDyingCleanupData{{}, float3(0.0f), 0});
        // Switched off on the copy so that the new arrow does not start out marked for
        // destruction.
        Ecb->SetComponentEnabled<DestroyTag>(arrow, false);
    }
}

void FireArrowSkillDamageSystem::OnCreate(Ecs::SystemState& state) {
    state.RequireForUpdate<PlayerTag>();
    SkillQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                          .WithAll<SkillTag, AttackerSkillTag, FireArrowSkillTag, UnlockedSkillTag, PlayStateTag>()
                                          .WithAll<DamageTimeData, DamageData, FireArrowSkillData, FireArrowProjectileData,
                                                   Ecs::LocalTransform>()
                                          .WithDisabled<PauseStateTag>());
}

void FireArrowSkillDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    state.Dependency = SkillQuery.Schedule(FireArrowSkillDamageJob{&ecb, state.Time().DeltaTime});
    // The job writes through a pointer to the local buffer, so it has to end before the playback
    // reads it.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
