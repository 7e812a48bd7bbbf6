// Closes every new skill entity at its first initialization phase: its play tag and its
// UnlockedSkillTag go off, so no skill acts until the player picks it. It must see a new skill
// before CheckFirstGameStateSystem puts everything with both state tags into play, hence the order.
// A closed skill is paused (PauseStateTag stays on) and joins play at the next switch to play.
#pragma once

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/Types.h"
#include "game/components/GameStateComponents.h"
#include "game/systems/state/CheckFirstGameStateSystem.h"

namespace Velmora::Systems {

struct AllSkillFirstTimeCloseJob {
    Ecs::EntityCommandBuffer* Ecb;

    void operator()(Ecs::Entity entity) {
        Ecb->SetComponentEnabled<Components::PlayStateTag>(entity, false);
        Ecb->SetComponentEnabled<Components::UnlockedSkillTag>(entity, false);
    }
};

struct AllSkillFirstTimeCloseSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::InitializationSystemGroup;
    using UpdateBefore = Ecs::Types<CheckFirstGameStateSystem>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery NewSkillQuery;
};

}  // namespace Velmora::Systems
