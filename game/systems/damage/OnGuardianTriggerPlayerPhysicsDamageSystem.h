// The guardians' strikes: each guardian (the bodies of the guardian skill, kept with the player)
// counts its period (DamageTimeData.MaxTime) and, once its timer strictly exceeds it, starts again
// from 0 and strikes every enemy within Range of it (exactly Range is struck) with MaxDamage, each
// strike leaving a messenger copy (removed in the same frame) that reports the hit at the enemy.
//
// Guardians have no play, pause or unlock filter: they keep striking while the game is paused (the
// enemies' pending hits wait for play). With no enemy in the world nothing happens and their timers
// stand still. Idle without a player and a target.
#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/SkillComponents.h"
#include "game/systems/damage/GatherAllEnemies.h"

namespace Velmora::Systems {

struct GuardianEnemyModel {
    float3 Position{0.0f};
    Ecs::Entity Entity;
};

struct GuardianDamageJob {
    std::span<const GuardianEnemyModel> Models;
    Ecs::EntityCommandBuffer* ECB = nullptr;
    float DeltaTime = 0.0f;

    void operator()(const Ecs::LocalTransform& transform, const Components::DamageData& damage,
                    Components::DamageTimeData& damageTime, const Components::GuardianPropertieData& guardian,
                    const Components::DyingSpawnData& dyingSpawn);
};

struct OnGuardianTriggerPlayerPhysicsDamageSystem : Ecs::ISystem {
    using FindAllEnemies = GatherAllEnemies<GuardianEnemyModel>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery EnemyQuery;
    Ecs::EntityQuery GuardianQuery;
};

}  // namespace Velmora::Systems
