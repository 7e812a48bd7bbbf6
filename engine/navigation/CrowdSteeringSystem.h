// Walks every crowd agent (LocalTransform + AgentBody + AgentSettings) that is not stopped: seeks
// its destination at its speed and acceleration, brakes to come to rest at its stopping distance,
// keeps clear of the agents around it and turns its facing towards where it goes at its angular
// speed. Moves the LocalTransform on the XZ plane (its y is never changed) and writes the velocity
// back to the AgentBody; Destination and IsStopped are left to game code. A stopped agent is not
// moved, turned or written, but the others still keep clear of it.
//
// Agents are taken to be root entities: their LocalTransform is their world placement.
//
// Every agent reads its neighbours from a snapshot taken at the start of the update and writes
// only its own entity, so an update gives bit-identical results whatever the number of worker
// threads. The rules themselves are in CrowdSteering.h.
#pragma once

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/Types.h"

namespace Velmora::Navigation {

struct CrowdSteeringSystem : Ecs::ISystem {
    using UpdateInGroup = Ecs::SimulationSystemGroup;
    using UpdateBefore = Ecs::Types<Ecs::TransformSystemGroup>;

    // Fewer agents than this are steered on the calling thread: spreading them over workers costs
    // more than it saves.
    static constexpr int ParallelAgentCount = 1024;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);
    void OnDestroy(Ecs::SystemState& state);

private:
    struct Frame;

    Ecs::EntityQuery _agents;
    // The snapshot and grid, kept from frame to frame so that steady crowds allocate nothing.
    Frame* _frame = nullptr;
};

}  // namespace Velmora::Navigation
