// Lets the fire arrows hit: every update each fire arrow in play is compared with every enemy in
// the world (not only those a limb has in reach), and at the first enemy in the target list within
// 1 unit of it (exactly 1 hits) it hurts that enemy by its ProjectileDamageData, is marked for
// removal and keeps its position as the hit point in its remains record. The first in list order,
// not the nearest; several arrows may hit the same enemy in one update. With no enemy at all the
// hit job does not run.
//
// Fire arrows are player projectiles with a remains record, so PlayerDirectProjectileDamageSystem
// tests them as well: in the update of a hit an arrow that is also within 0.5 of an enemy some limb
// has in reach hurts once through each test, and is removed and reported once. Both tests write the
// same hit point.
//
// Idle while there is no player. Runs after the transform group and before damage is applied, so a
// hit costs health in the same frame.
#pragma once

#include <span>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/ApplyDamageSystem.h"
#include "game/systems/damage/PlayerDirectProjectileDamageSystem.h"

namespace Velmora::Systems {

struct PlayerFireArrowDirectProjectileDamageJob {
    // How close an arrow must come to an enemy's position to hit it.
    static constexpr float HitDistance = 1.0f;

    std::span<const PlayerProjectileDamageModel> Targets;
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity entity, const Ecs::LocalTransform& transform,
                    const Components::ProjectileDamageData& projectileDamageData, int sortKey,
                    [[maybe_unused]] const Components::PlayerProjectileTag& playerProjectileTag,
                    [[maybe_unused]] const Components::SkillDyingDataCleanup& skillDyingDataCleanup,
                    Components::AfterDyingCleanupData& afterDyingCleanupData);
};

struct PlayerFireArrowDirectProjectileDamageSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;
    using UpdateBefore = Ecs::Types<ApplyDamageSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery ArrowQuery;
};

}  // namespace Velmora::Systems
