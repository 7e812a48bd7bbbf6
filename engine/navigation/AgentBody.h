// The moving part of a crowd navigation agent: where it is heading, how fast it moves and whether it
// has been told to stand. Game code steers agents only through SetDestination and Stop; the crowd
// steering moves the entity's LocalTransform and writes Velocity, and never touches Destination or
// IsStopped, so that a stop lasts until the next SetDestination.
//
// A stopped agent keeps its destination: it is the reference point for "has the goal moved
// enough to re-target", and resuming must not depend on a destination that Stop wiped out.
// Arriving within the stopping distance brings the agent to rest but does not set IsStopped.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Navigation {

struct AgentBody : Ecs::IComponentData {
    float3 Destination{0.0f};       // world position
    float3 Velocity{0.0f};          // world units per second
    bool IsStopped = true;

    // Stores the goal and lets the agent walk again; the velocity is left to the steering.
    void SetDestination(const float3& destination) {
        Destination = destination;
        IsStopped = false;
    }

    // Halts the agent where it stands, at once rather than by braking.
    void Stop() {
        Velocity = float3(0.0f);
        IsStopped = true;
    }
};

}  // namespace Velmora::Navigation
