// The thunder skill's strikes: each unlocked thunder skill in play counts its period
// (DamageTimeData.MaxTime) and, when it runs out, starts again from 0 and strikes
// ToDamageEnemyCount enemies drawn at random among all enemies in the world, each draw on its own
// from the skill's generator, so one enemy may be struck several times at once. Every strike gives
// its enemy one hit of MaxDamage at once and leaves a messenger copy at the enemy, removed in the
// same frame, that reports the hit. A count of 0 or less strikes nobody but still restarts the
// period.
//
// With no enemy in the world nothing happens at all and the timers stand still; while the game is
// paused or the skill is locked they keep their value. Idle without a player and a target.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/GatherAllEnemies.h"

namespace Velmora::Systems {

struct ThunderDamageModel {
    float3 Position{0.0f};
    Ecs::Entity Entity;
};

struct ThunderDamageJob {
    std::span<const ThunderDamageModel> Models;
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    float DeltaTime = 0.0f;
    std::vector<ThunderDamageModel>* Picks = nullptr;  // emptied for each skill

    void operator()(Components::DamageTimeData& damageTime, const Components::DamageData& damage,
                    Components::RandomData& random, const Components::ThunderSkillData& thunder,
                    const Components::DyingSpawnData& dyingSpawn);
};

struct ThunderDamageSystem : Ecs::ISystem {
    using FindAllEnemies = GatherAllEnemies<ThunderDamageModel>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery SkillQuery;
};

}  // namespace Velmora::Systems
