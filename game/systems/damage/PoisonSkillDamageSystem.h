// The poison skill's drops: each unlocked poison skill in play counts its period
// (DamageTimeData.MaxTime) and, when it runs out, starts again from 0 and drops a poison cloud on
// one enemy chosen at random among all enemies in the world (an index drawn from the skill's own
// generator). The cloud hurts nothing at the drop: it is a skill damage carrier that ticks MaxDamage
// once a second on the enemies inside it (OnEnemyTriggerPlayerPhysicsSkillDamageSystem) and goes
// after PoisonSkillData.Duration (PhysicsDamageLifeTimeSystem). A messenger copy, removed in the
// same frame, announces the cloud's visual effect at the drop.
//
// With no enemy in the world nothing happens at all and the timers stand still; while the game is
// paused or the skill is locked they keep their value. Idle without a player and a target.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/GatherAllEnemies.h"

namespace Velmora::Systems {

struct PoisonDamageModel {
    float3 Position{0.0f};
};

struct PoisonSkillDamageJob {
    // Seconds between two ticks of a cloud on the enemies inside it.
    static constexpr float TickInterval = 1.0f;

    std::span<const PoisonDamageModel> Models;
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    float DeltaTime = 0.0f;

    void operator()(Components::DamageTimeData& damageTime, const Components::DamageData& damage,
                    Components::RandomData& random, const Components::PoisonSkillData& poison,
                    const Components::DyingSpawnData& dyingSpawn);
};

struct PoisonSkillDamageSystem : Ecs::ISystem {
    using FindAllEnemies = GatherAllEnemies<PoisonDamageModel>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery SkillQuery;
};

}  // namespace Velmora::Systems
