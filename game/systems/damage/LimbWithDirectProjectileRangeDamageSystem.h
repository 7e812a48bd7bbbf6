// Direct range limbs fire a straight bolt at the nearest enemy in reach. Every update each active
// limb in play turns, from its shot point, towards its nearest target; a limb whose attack
// animation reported its shot (CanAttack) fires one bolt from the shot point towards the target,
// or towards the world origin when no enemy is within its own reach. The bolt hurts the first
// enemy it comes close to and carries cleanup components, so its remains report where it ended.
// When no enemy at all is in any limb's reach, the projectile-firing limbs are switched off.
//
// Not created with the world. Adding it brings DirectProjectileAfterDestroySystem along when the
// world lacks it: the bolts' remains are freed only there, and without it every bolt fired would
// stay in the world for good. Runs after the enemy state changer.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/LimbComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/state/EnemyStateChangerSystem.h"

namespace Velmora::Systems {

struct LimbWithDirectProjectileRangeDamageJob {
    float DeltaTime = 0.0f;
    std::span<const float3> Targets;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    // The nearest target strictly within `range`, or the world origin when there is none.
    float3 GetTheNearestTargetPosition(const float3& myPosition, float range) const;
    void Rotation(Ecs::LocalTransform& transform, const float3& firstPosition, const float3& position) const;

    void operator()(Ecs::LocalTransform& transform, const Components::DamageData& damage,
                    const Components::DamageRangeData& damageRange, const Components::ProjectileEntityData& projectile,
                    Components::CanRangeAttackerLimbData& canAttack, int sortKey);
};

struct LimbWithDirectProjectileRangeDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<EnemyStateChangerSystem>;
    static constexpr bool DisableAutoCreation = true;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery LimbQuery;
    Ecs::EntityQuery ActiveFamilyQuery;
};

}  // namespace Velmora::Systems
