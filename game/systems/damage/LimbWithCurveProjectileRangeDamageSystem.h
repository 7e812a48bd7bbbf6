// Curve range limbs lob a shell at the nearest enemy in reach. Every update each active limb in
// play turns towards its nearest target; a limb whose attack animation reported its shot
// (CanAttack) fires once it has a target, leaving the shot pending while it has none. A shot makes
// three copies: the muzzle messenger (left to be destroyed at once, so its remains show the muzzle
// effect), the shell flying from the shot point to the target, and the impact messenger, kept
// alive until the shell lands and hands it the landing point and damage. The damage itself comes
// from the area the shell leaves where it lands.
//
// A limb without an enemy in reach aims at the world origin, which is how "no target" is told
// apart; a target within 0.1 of the origin is therefore never shot at. When no enemy at all is in
// any limb's reach, the projectile-firing limbs are switched off (the range state changer switches
// them on again). Runs after the enemy state changer.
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

struct LimbWithCurveProjectileRangeDamageJob {
    // How high the arc rises, as a share of the limb's distance to its target.
    static constexpr float HeightPerDistance = 0.5f;
    // A target this close to the world origin counts as no target.
    static constexpr float NoTargetDistance = 0.1f;

    float DeltaTime = 0.0f;
    std::span<const float3> Targets;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    // The nearest target strictly within `range`, or the world origin when there is none.
    float3 GetTheNearestTargetPosition(const float3& myPosition, float range) const;
    void Rotation(Ecs::LocalTransform& transform, const float3& position) const;

    void operator()(Ecs::LocalTransform& transform, const Components::DamageData& damage,
                    const Components::DamageRangeData& damageRange,
                    const Components::CurveProjectileDamageData& curveDamage,
                    const Components::ProjectileEntityData& projectile, Components::CanRangeAttackerLimbData& canAttack,
                    const Components::DyingSpawnData& dyingSpawn, int sortKey);
};

struct LimbWithCurveProjectileRangeDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<EnemyStateChangerSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery LimbQuery;
    Ecs::EntityQuery ActiveFamilyQuery;
};

}  // namespace Velmora::Systems
