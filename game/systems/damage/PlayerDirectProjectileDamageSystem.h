// Lets the player's projectiles hit enemies without physics contacts: every update each live
// player projectile in play is compared with the enemies that some range limb has in reach, and
// one within 0.5 of such an enemy hurts it by its ProjectileDamageData, is marked for removal and
// keeps the hit point in its remains record. It hits the earliest of those enemies in the target
// list, once; several projectiles may hit the same enemy in one update. Enemies out of every
// limb's reach are never hit. A player projectile takes part when it carries
// AfterDyingCleanupData, whichever system launched it: the direct limbs' bolts, and the curve
// limbs' shells and the fire arrows as well.
//
// Idle while there is no player. Runs after the transform group and before damage is applied, so
// a hit costs health in the same frame.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"

namespace Velmora::Systems {

struct PlayerProjectileDamageModel {
    float3 Position{0.0f};
    Ecs::Entity Entity;
};

// The first target within `hitDistance` of the projectile takes its damage; the projectile is
// marked for removal and keeps the hit point in its remains record. Shared by the player's
// projectile tests, which differ only in reach and in which projectiles they look at.
void HitFirstTargetWithin(float hitDistance, std::span<const PlayerProjectileDamageModel> targets,
                          Ecs::EntityCommandBuffer::ParallelWriter& ecb, int sortKey, Ecs::Entity projectile,
                          const float3& position, float damage, Components::AfterDyingCleanupData& remains);

struct PlayerDirectProjectileDamageJob {
    // How close a projectile must come to an enemy's position to hit it.
    static constexpr float HitDistance = 0.5f;

    std::span<const PlayerProjectileDamageModel> Targets;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform,
                    const Components::ProjectileDamageData& projectileDamageData, int sortKey,
                    [[maybe_unused]] const Components::PlayStateTag& playStateTag,
                    [[maybe_unused]] const Components::PlayerProjectileTag& playerProjectileTag,
                    Components::AfterDyingCleanupData& afterDyingCleanupData);
};

struct PlayerDirectProjectileDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;
    using UpdateBefore = Ecs::Types<ApplyDamageSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery ProjectileQuery;
};

}  // namespace Velmora::Systems
