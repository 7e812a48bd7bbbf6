// The world's built-in groups. The three roots run in this order within a frame, each on its own
// call so that the app can do scene work between them:
//   InitializationSystemGroup   set-up of the frame, before scene physics and scripts
//   SimulationSystemGroup       the game; the default group of every system. Inside it:
//     FixedStepSimulationSystemGroup  first; 0..n fixed steps (see its header), holding
//       PhysicsSystemGroup            the physics step and the systems that react to its triggers
//     TransformSystemGroup            derives LocalToWorld; game systems order themselves before it
//                                     (movers) or after it (systems that read world positions)
//   PresentationSystemGroup     reads the simulated state for drawing and sound
#pragma once

#include "engine/ecs/ComponentSystemGroup.h"
#include "engine/ecs/FixedStepSimulationSystemGroup.h"

namespace Velmora::Ecs {

class InitializationSystemGroup : public ComponentSystemGroup {};

class SimulationSystemGroup : public ComponentSystemGroup {};

class PresentationSystemGroup : public ComponentSystemGroup {};

class PhysicsSystemGroup : public ComponentSystemGroup {
public:
    using UpdateInGroup = FixedStepSimulationSystemGroup;
};

class TransformSystemGroup : public ComponentSystemGroup {
public:
    using UpdateInGroup = SimulationSystemGroup;
};

}  // namespace Velmora::Ecs
