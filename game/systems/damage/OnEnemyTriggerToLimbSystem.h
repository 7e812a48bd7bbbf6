// Melee limb hits through the physics step's trigger pairs. A melee limb overlapping an enemy is
// flagged as touched (OnTriggerData.IsTrigger, which starts its attack animation) and, when its
// animation has reached the hit (CanRangeAttackerLimbData.CanAttack), deals one hit of MaxDamage:
// a TakeDamageBuffer element on the enemy and a messenger copy of its DyingSpawnData template that
// carries the hit effect's data. CanAttack is spent by the first qualifying pair, so a limb
// touching two enemies in one step hits only the first reported.
//
// Runs after each physics step, also during a pause, and only while the physics simulation
// singleton exists. The job writes IsTrigger and CanAttack directly and records the rest into a
// plain command buffer played back before the update returns.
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
#include "game/components/LimbComponents.h"

namespace Velmora::Systems {

struct OnEnemyTriggerToLimbJob {
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    Ecs::ComponentLookup<Components::AttackerLimbTag> AttackerLimbLookup;
    Ecs::ComponentLookup<Components::DamageData> DamageLookup;
    Ecs::ComponentLookup<Components::DamageTimeData> DamageTimeLookup;
    Ecs::ComponentLookup<Components::RandomData> RandomLookup;
    Ecs::ComponentLookup<Components::OnTriggerData> OnTriggerLookup;
    Ecs::ComponentLookup<Components::EnemyTag> EnemyLookup;
    Ecs::ComponentLookup<Components::MeleeAttackerLimbTag> MeleeAttackerLimbLookup;
    Ecs::ComponentLookup<Components::CanRangeAttackerLimbData> CanRangeAttackerLimbLookup;
    Ecs::ComponentLookup<Components::DyingSpawnData> DyingSpawnLookup;
    Ecs::ComponentLookup<Ecs::LocalTransform> LocalTransformLookup;
    Ecs::ComponentLookup<Components::EnemyOffsetData> EnemyOffsetLookup;

    // The pair is tried with A as the attacker first; B only when A is no melee limb.
    void Execute(const Physics::TriggerEvent& triggerEvent) {
        if (AttackProcess(triggerEvent.EntityA, triggerEvent.EntityB))
            AttackProcess(triggerEvent.EntityB, triggerEvent.EntityA);
    }
    void Execute(std::span<const Physics::TriggerEvent> triggerEvents) {
        for (const Physics::TriggerEvent& triggerEvent : triggerEvents) Execute(triggerEvent);
    }

    // True when entityAttacker is not a melee limb, so the caller tries the other order.
    bool AttackProcess(Ecs::Entity entityAttacker, Ecs::Entity entityDamageable);
};

struct OnEnemyTriggerToLimbSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PhysicsSystemGroup;
    using UpdateAfter = Ecs::Types<Physics::PhysicsStepSystem>;

    struct EnemyDataHandler {
        Ecs::ComponentLookup<Components::AttackerLimbTag> AttackerLimbLookup;
        Ecs::ComponentLookup<Components::DamageData> DamageLookup;
        Ecs::ComponentLookup<Components::DamageTimeData> DamageTimeLookup;
        Ecs::ComponentLookup<Components::RandomData> RandomLookup;
        Ecs::ComponentLookup<Components::OnTriggerData> OnTriggerLookup;
        Ecs::ComponentLookup<Components::EnemyTag> EnemyLookup;
        Ecs::ComponentLookup<Components::MeleeAttackerLimbTag> MeleeAttackerLimbLookup;
        Ecs::ComponentLookup<Components::CanRangeAttackerLimbData> CanRangeAttackerLimbLookup;
        Ecs::ComponentLookup<Components::DyingSpawnData> DyingSpawnLookup;
        Ecs::ComponentLookup<Ecs::LocalTransform> LocalTransformLookup;
        Ecs::ComponentLookup<Components::EnemyOffsetData> EnemyOffsetLookup;

        EnemyDataHandler() = default;
        explicit EnemyDataHandler(Ecs::SystemState& state);
        void Update(Ecs::SystemState& state);
        OnEnemyTriggerToLimbJob MakeJob(Ecs::EntityCommandBuffer& ecb) const;
    };

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    EnemyDataHandler Handler;
};

}  // namespace Velmora::Systems
