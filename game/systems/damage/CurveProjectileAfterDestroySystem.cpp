/*
 * Turns shell remains into recorded commands in a single pass, plays them back, and only then
 * calls the subscribers from the list in _landed. The pass reads the world through the manager but
 * changes it solely through the buffer, so the query is not disturbed while it is being iterated.
 */
#include "game/systems/damage/CurveProjectileAfterDestroySystem.h"

#include <cmath>
#include <limits>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

using namespace Components;

namespace {

// Where the impact effect's damage number sits above the landing point.
const float3 ImpactOffset(0.0f, 1.0f, 0.0f);

}  // namespace

int32_t CurveProjectileAfterDestroySystem::ShownDamage(float damage) {
    // 2^31 is the first float past the range; converting it or anything beyond would be undefined.
    constexpr float Limit = 2147483648.0f;
    // NaN needs its own test because it compares false with both limits and would otherwise reach
    // the cast.
    if (std::isnan(damage)) return 0;
    if (damage >= Limit) return std::numeric_limits<int32_t>::max();
    // -2^31 itself fits in int32_t, so this test is strict while the one above includes its limit.
    // Inside the range the cast drops the fraction: 12.9 gives 12 and -0.5 gives 0.
    if (damage < -Limit) return std::numeric_limits<int32_t>::min();
    return int32_t(damage);
}

void CurveProjectileAfterDestroySystem::OnCreate(Ecs::SystemState& state) {
    _remainsQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                             .WithAll<AfterDyingCleanupData, CurveProjectileCleanupData>()
                                             .WithAbsent<Ecs::LocalTransform>());
}

void CurveProjectileAfterDestroySystem::OnUpdate(Ecs::SystemState& state) {
    if (_remainsQuery.IsEmpty()) return;
    Ecs::EntityManager& manager = state.EntityManager();
    Ecs::EntityCommandBuffer ecb;
    _landed.clear();
    _remainsQuery.ForEach([&](Ecs::Entity remains, const AfterDyingCleanupData& afterDying,
                              const CurveProjectileCleanupData& landing) {
        _landed.push_back({afterDying.Value, afterDying.LastPosition});

        const Ecs::Entity messenger = landing.ParticleDyingEntity;
        if (manager.HasComponent<DestroyTag>(messenger)) {
            ecb.AddComponent(messenger, AfterDyingCleanupData{{}, afterDying.LastPosition, ShownDamage(landing.Damage)});
            ecb.AddComponent(messenger, LimbAttackerCleanupData{{}, Enums::LimbType::Range, ImpactOffset});
            // DestroySystem has already run in this frame, so the messenger is removed at that
            // system's next update.
            ecb.SetComponentEnabled<DestroyTag>(messenger, true);
        }

        if (manager.Exists(landing.DamageEntity)) {
            // The copy does not exist until playback: Instantiate hands back a placeholder for use
            // by later commands in this same buffer.
            const Ecs::Entity area = ecb.Instantiate(landing.DamageEntity);
            Ecs::LocalTransform transform;
            // Only Position is filled in, so the copy's other transform values are
            // LocalTransform's defaults, not the template's.
            transform.Position = afterDying.LastPosition;
            ecb.SetComponent(area, transform);
            ecb.SetComponent(area, PhysicsDamageData{{}, landing.Damage, landing.IsContinueDamage, landing.Percent,
                                                     landing.MaxLifeTime, 0.0f});
            if (landing.IsContinueDamage) ecb.SetComponentEnabled<DestroyTag>(area, false);
        }

        ecb.RemoveComponent<CurveProjectileCleanupData>(remains);
        ecb.RemoveComponent<AfterDyingCleanupData>(remains);
    });
    ecb.Playback(manager);

    if (OnDestroyCompleted.Empty()) return;
    for (const CurveProjectileAfterDyingModel& model : _landed) OnDestroyCompleted.Invoke(model);
}

}  // namespace Velmora::Systems
