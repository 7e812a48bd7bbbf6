// The ticks of skill damage carriers (trigger bodies with PhysicsSkillDamageData,
// PlayerPhysicsDamageTag and DyingSpawnData, such as the poison cloud), through the physics step's
// trigger pairs. The tick timer belongs to the carrier, not to a pair: every enemy the step reports
// overlapping it adds one DeltaTime, and each time the timer passes MaxLifeTime it starts again
// from 0 and the enemy whose pair pushed it over takes the carrier's Damage, with a messenger copy
// (removed in the same frame) that reports the hit at the enemy. So a cloud with k enemies inside
// ticks about k times as often, on the enemies in the order the step reports them. Overlaps with
// anything that is not an enemy change nothing.
//
// Runs after each physics step, also during a pause, and only while the physics simulation
// singleton exists; its command buffer is played back before the update returns.
#pragma once

#include <span>

#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/TriggerEvent.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

struct OnEnemyPlayerPhysicsSkillDamageTriggerJob {
    float DeltaTime = 0.0f;
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    Ecs::ComponentLookup<Components::PhysicsSkillDamageData> PhysicsDataLookup;
    Ecs::ComponentLookup<Components::PlayerPhysicsDamageTag> PlayerPhysicsDamageLookup;
    Ecs::ComponentLookup<Components::DyingSpawnData> PlayerDyingSpawnerDataLookup;
    Ecs::ComponentLookup<Components::EnemyTag> EnemyDataLookup;
    Ecs::ComponentLookup<Ecs::LocalTransform> EnemyLocalTransformLookup;

    // The pair is tried with A as the carrier first; B only when A is no carrier.
    void Execute(const Physics::TriggerEvent& triggerEvent) {
        if (AttackProcess(triggerEvent.EntityA, triggerEvent.EntityB))
            AttackProcess(triggerEvent.EntityB, triggerEvent.EntityA);
    }
    void Execute(std::span<const Physics::TriggerEvent> triggerEvents) {
        for (const Physics::TriggerEvent& triggerEvent : triggerEvents) Execute(triggerEvent);
    }

    // True when entityAttacker is not a skill damage carrier, so the caller tries the other order.
    bool AttackProcess(Ecs::Entity entityAttacker, Ecs::Entity entityDamageable);
};

struct OnEnemyTriggerPlayerPhysicsSkillDamageSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PhysicsSystemGroup;
    using UpdateAfter = Ecs::Types<Physics::PhysicsStepSystem>;

    struct EnemyDataHandler {
        Ecs::ComponentLookup<Components::PhysicsSkillDamageData> PhysicsDataLookup;
        Ecs::ComponentLookup<Components::PlayerPhysicsDamageTag> PlayerPhysicsDamageLookup;
        Ecs::ComponentLookup<Components::DyingSpawnData> PlayerDyingSpawnDataLookup;
        Ecs::ComponentLookup<Components::EnemyTag> EnemyDataLookup;
        Ecs::ComponentLookup<Ecs::LocalTransform> EnemyLocalTransformLookup;

        EnemyDataHandler() = default;
        explicit EnemyDataHandler(Ecs::SystemState& state);
        void Update(Ecs::SystemState& state);
        OnEnemyPlayerPhysicsSkillDamageTriggerJob MakeJob(Ecs::EntityCommandBuffer& ecb, float deltaTime) const;
    };

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    EnemyDataHandler Handler;
};

}  // namespace Velmora::Systems
