// Puts a newly made agent's destination where the agent stands. A template's agent is baked with
// the template's own position as its destination, and every copy inherits it wherever it is
// placed; without this a copy would keep heading for (or counting its re-target distance from)
// the template's spot instead of starting, stopped, at its own position.
#pragma once

#include "engine/ecs/ComponentKinds.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"

namespace Velmora::Navigation {

// On while the agent's destination still has to be put at its own position; baked on.
struct UnplacedAgentTag : Ecs::IComponentData, Ecs::IEnableableComponent {};

// Runs at the start of the frame, so an agent copied and placed during one frame starts the next
// one standing at its own destination.
struct AgentPlacementSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::InitializationSystemGroup;

    void OnUpdate(Ecs::SystemState& state);
};

}  // namespace Velmora::Navigation
