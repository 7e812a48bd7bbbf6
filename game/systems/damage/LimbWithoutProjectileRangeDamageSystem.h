// Range limbs without a projectile hurt the nearest enemy in reach directly, on a timer of random
// intervals. Every update each active limb in play turns towards its target and adds the frame
// time to its timer; when the timer reaches the current interval it restarts, draws the next
// interval in [MinTime, MaxTime) and a damage n in [MinDamage, MaxDamage) from the limb's own
// generator (always those two draws, in that order), and gives the target one hit of
// DeltaTime x n. A limb with no enemy within its own reach hits the first enemy in range of any
// limb. The timer stands still while no enemy at all is in range; then these limbs are switched
// off (the range state changer switches them on again).
//
// Not created with the world: only a world that adds it has these limbs attack. Runs after the
// enemy state changer; its hits are applied in the same frame or the next.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/systems/state/EnemyStateChangerSystem.h"

namespace Velmora::Systems {

struct LimbWithProjectileRangeDamageModel {
    float3 Position{0.0f};
    Ecs::Entity Entity;
};

struct LimbWithProjectileRangeDamageJob {
    float DeltaTime = 0.0f;
    std::span<const LimbWithProjectileRangeDamageModel> Targets;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    // The nearest target strictly within `range`, or the first target when there is none.
    LimbWithProjectileRangeDamageModel GetTheNearestTargetPosition(const float3& myPosition, float range) const;
    void Rotation(Ecs::LocalTransform& transform, const float3& position) const;

    void operator()(Ecs::LocalTransform& transform, const Components::DamageData& damage,
                    const Components::DamageRangeData& damageRange, Components::DamageTimeData& damageTime,
                    Components::RandomData& random, int sortKey);
};

struct LimbWithoutProjectileRangeDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<EnemyStateChangerSystem>;
    static constexpr bool DisableAutoCreation = true;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery LimbQuery;
    Ecs::EntityQuery ActiveFamilyQuery;
};

}  // namespace Velmora::Systems
