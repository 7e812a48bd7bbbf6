// How one kind of crowd navigation agent moves: what the steering reads for each agent beside its
// AgentBody. Baked per entity from the agent's authoring; game code does not change it.
#pragma once

#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Navigation {

struct AgentSettings : Ecs::IComponentData {
    float Speed = 3.0f;             // top speed, world units per second
    float Acceleration = 10.0f;     // world units per second squared, for speeding up and braking
    float AngularSpeed = 360.0f;    // degrees per second the facing turns towards the velocity
    float StoppingDistance = 0.0f;  // the agent comes to rest this close to its destination
    float Radius = 0.5f;            // the footprint other agents keep clear of, world units
};

}  // namespace Velmora::Navigation
