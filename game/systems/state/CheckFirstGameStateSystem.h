// Puts every new entity (both state tags on: just baked or just instantiated) into play at the
// first initialization phase it sees, whatever the game's state then. A new enemy made during a
// pause therefore plays until the next switch to pause; skills are closed first by
// AllSkillFirstTimeCloseSystem and never match here.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "game/components/GameStateComponents.h"

namespace Velmora::Systems {

struct BothStateJob {
    Ecs::EntityCommandBuffer::ParallelWriter Ecb;

    void operator()(Ecs::Entity entity, int sortKey) {
        Ecb.SetComponentEnabled<Components::PauseStateTag>(sortKey, entity, false);
        Ecb.SetComponentEnabled<Components::PlayStateTag>(sortKey, entity, true);
    }
};

struct CheckFirstGameStateSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::InitializationSystemGroup;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery BothStateQuery;
};

}  // namespace Velmora::Systems
