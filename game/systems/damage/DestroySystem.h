// Removes every entity whose DestroyTag is on, whoever switched it on (spent health, a projectile
// that hit or expired, a picked-up collectable, the fight's teardown, a messenger copy left on).
// No play-state filter: removal goes on during a pause. An entity with cleanup components stays as
// remains for the finishing systems, which order themselves after this one in the presentation
// group; its linked group goes with it.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

struct DestroyJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity entity, [[maybe_unused]] const Components::DestroyTag& destroyTag, int sortKey) {
        Ecb.DestroyEntity(sortKey, entity);
    }
};

struct DestroySystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery MarkedQuery;
};

}  // namespace Velmora::Systems
