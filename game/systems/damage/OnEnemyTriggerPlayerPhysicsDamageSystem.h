// Damage carriers through the physics step's trigger pairs: a carrier (PlayerPhysicsDamageTag with
// PhysicsDamageData, such as the area a landing curve projectile leaves) appends its Damage to
// every enemy it overlaps, at every physics step, as a TakeDamageBuffer element. Overlaps with
// anything that is not an enemy deal nothing.
//
// Runs after each physics step, also during a pause, and only while the physics simulation
// singleton exists; its command buffer is played back before the update returns.
#pragma once

#include <span>

#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "engine/physics/PhysicsStepSystem.h"
#include "engine/physics/TriggerEvent.h"
#include "game/components/CombatComponents.h"
#include "game/components/EnemyComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

struct OnEnemyPlayerPhysicsDamageTriggerJob {
    Ecs::EntityCommandBuffer* Ecb = nullptr;
    Ecs::ComponentLookup<Components::PhysicsDamageData> PhysicsDamageLookup;
    Ecs::ComponentLookup<Components::PlayerPhysicsDamageTag> PlayerPhysicsDamageLookup;
    Ecs::ComponentLookup<Components::EnemyTag> EnemyLookup;

    // The pair is tried with A as the carrier first; B only when A is no carrier.
    void Execute(const Physics::TriggerEvent& triggerEvent) {
        if (AttackProcess(triggerEvent.EntityA, triggerEvent.EntityB))
            AttackProcess(triggerEvent.EntityB, triggerEvent.EntityA);
    }
    void Execute(std::span<const Physics::TriggerEvent> triggerEvents) {
        for (const Physics::TriggerEvent& triggerEvent : triggerEvents) Execute(triggerEvent);
    }

    // True when entityAttacker is not a carrier, so the caller tries the other order.
    bool AttackProcess(Ecs::Entity entityAttacker, Ecs::Entity entityDamageable) {
        const Components::PhysicsDamageData* physicsDamageData = PhysicsDamageLookup.TryGet(entityAttacker);
        if (!physicsDamageData || !PlayerPhysicsDamageLookup.HasComponent(entityAttacker)) return true;
        if (EnemyLookup.HasComponent(entityDamageable))
            Ecb->AppendToBuffer(entityDamageable, Components::TakeDamageBuffer{{}, physicsDamageData->Damage});
        return false;
    }
};

struct OnEnemyTriggerPlayerPhysicsDamageSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PhysicsSystemGroup;
    using UpdateAfter = Ecs::Types<Physics::PhysicsStepSystem>;

    struct EnemyDataHandler {
        Ecs::ComponentLookup<Components::PhysicsDamageData> PhysicsDamageLookup;
        Ecs::ComponentLookup<Components::PlayerPhysicsDamageTag> PlayerPhysicsDamageLookup;
        Ecs::ComponentLookup<Components::EnemyTag> EnemyLookup;

        EnemyDataHandler() = default;
        explicit EnemyDataHandler(Ecs::SystemState& state);
        void Update(Ecs::SystemState& state);
        OnEnemyPlayerPhysicsDamageTriggerJob MakeJob(Ecs::EntityCommandBuffer& ecb) const;
    };

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    EnemyDataHandler Handler;
};

}  // namespace Velmora::Systems
