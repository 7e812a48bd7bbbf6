// Switches every entity's play/pause tags when the GameStateData singleton reports a new state, at
// the very start of the simulation group so that the whole frame's simulation sees the switch.
// Entities with both tags on (not yet sorted into play) are left to the start-up systems.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/FixedStepSimulationSystemGroup.h"
#include "engine/ecs/Types.h"
#include "game/components/GameStateComponents.h"

namespace Velmora::Systems {

// Paused entities into play.
struct PlayStateJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    void operator()(Ecs::Entity entity, const Components::PauseStateTag&, int sortKey) {
        Ecb.SetComponentEnabled<Components::PauseStateTag>(sortKey, entity, false);
        Ecb.SetComponentEnabled<Components::PlayStateTag>(sortKey, entity, true);
    }
};

// Playing entities into pause.
struct PauseStateJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;
    void operator()(Ecs::Entity entity, const Components::PlayStateTag&, int sortKey) {
        Ecb.SetComponentEnabled<Components::PauseStateTag>(sortKey, entity, true);
        Ecb.SetComponentEnabled<Components::PlayStateTag>(sortKey, entity, false);
    }
};

struct SetGameManagerDataSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::SimulationSystemGroup;
    using UpdateBefore = Ecs::Types<Ecs::FixedStepSimulationSystemGroup>;
    static constexpr bool OrderFirst = true;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery ReadQuery;
    Ecs::EntityQuery WriteQuery;
    Ecs::EntityQuery PausedQuery;
    Ecs::EntityQuery PlayingQuery;
};

}  // namespace Velmora::Systems
