// Range enemies shooting at the target. Every range enemy in its attack state (and in play) turns
// towards the target like a melee enemy and counts its attack timer up; when it reaches
// RandomAttackTime the timer restarts, the next interval and the shot's damage are drawn, and one
// copy of the enemy's projectile template is made at the enemy's position, heading straight at the
// target (climbing or dipping with it), carrying that damage and with its DestroyTag off. The
// damage is fixed at the shot, whatever happens to the enemy later. At most one shot per enemy per
// frame, however short the interval. The shield does not stop shots.
//
// A copy starts with both state tags on, as its template has them, so it is first hit-tested after
// the next initialization phase puts it into play. Runs after the enemy state changer, in parallel
// over chunks; the copies exist from the next system on.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/EnemyAim.h"
#include "game/systems/state/EnemyStateChangerSystem.h"

namespace Velmora::Systems {

struct EnemyWithProjectileRangeDamageJob {
    float DeltaTime = 0.0f;
    float3 Target{0.0f};
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::LocalTransform& transform, const Components::DamageData& damage,
                    Components::DamageTimeData& time, Components::RandomData& random,
                    const Components::ProjectileEntityData& projectile, int sortKey) {
        Rotation(transform, Target);
        time.CurrentAttackTime += DeltaTime;
        if (time.CurrentAttackTime < time.RandomAttackTime) return;
        time.CurrentAttackTime = 0.0f;
        time.RandomAttackTime = random.Random.NextFloat(time.MinTime, time.MaxTime);
        const int32_t hit = random.Random.NextInt(damage.MinDamage, damage.MaxDamage);

        const Ecs::Entity shot = Ecb.Instantiate(sortKey, projectile.Entity);
        Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, shot, false);
        Ecs::LocalTransform pose;
        pose.Position = transform.Position;
        pose.Rotation = EnemyAim::ShotHeading(transform.Position, Target);
        pose.Scale = 1.0f;
        Ecb.SetComponent(sortKey, shot, pose);
        Ecb.SetComponent(sortKey, shot, Components::ProjectileDamageData{{}, float(hit)});
    }

    void Rotation(Ecs::LocalTransform& transform, const float3& position) const {
        transform.Rotation = EnemyAim::TurnTowards(transform, position, DeltaTime);
    }
};

struct EnemyWithProjectileRangeDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<EnemyStateChangerSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery TargetQuery;
    Ecs::EntityQuery RangeEnemyQuery;
};

}  // namespace Velmora::Systems
