// Marks every curve projectile that has arrived (IsMoveCompleted) for removal, in the frame it
// arrives; DestroySystem removes it and its remains set off the landing. A projectile still in
// the air is never marked here, however long it flies. No game-state test. Runs after the curve
// projectile movement.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Types.h"
#include "game/components/CombatComponents.h"
#include "game/components/ProjectileComponents.h"
#include "game/systems/movement/CurveProjectileMoveSystem.h"

namespace Velmora::Systems {

struct CurveProjectileDestroyJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity entity, [[maybe_unused]] const Components::CurveProjectileTag& curveProjectileTag,
                    const Components::CurveProjectileMoveData& curveProjectileMoveData, int sortKey) {
        if (curveProjectileMoveData.IsMoveCompleted) Ecb.SetComponentEnabled<Components::DestroyTag>(sortKey, entity, true);
    }
};

struct CurveProjectileDestroySystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<CurveProjectileMoveSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery ProjectileQuery;
};

}  // namespace Velmora::Systems
