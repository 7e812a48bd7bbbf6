// Removes damage carriers: a one-shot carrier (IsContinueDamage off) is marked at its first update,
// so it deals damage only in the physics steps of the frame after its creation; a lasting one
// accumulates the frame time and is marked in the first update in which it reaches MaxLifeTime.
// Runs once a frame after the fixed-step phase, also during a pause; DestroySystem removes the
// marked carriers in the same frame.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/FixedStepSimulationSystemGroup.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"

namespace Velmora::Systems {

struct PhysicsDamageLifeTimeJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    float DeltaTime = 0.0f;

    void operator()(Ecs::Entity entity, Components::PhysicsDamageData& physicsDamageData,
                    [[maybe_unused]] const Components::PlayerPhysicsDamageTag& physicsDamageTag, int sortKey) {
        if (physicsDamageData.IsContinueDamage) {
            physicsDamageData.CurrentLifeTime += DeltaTime;
            if (physicsDamageData.CurrentLifeTime < physicsDamageData.MaxLifeTime) return;
        }
        Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, entity, true);
    }
};

struct PhysicsDamageLifeTimeSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::FixedStepSimulationSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery CarrierQuery;
};

}  // namespace Velmora::Systems
