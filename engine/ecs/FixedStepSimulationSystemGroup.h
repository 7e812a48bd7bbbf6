// The group that runs its children at a fixed rate, first thing in the simulation group. Each frame
// it adds the frame's delta to an accumulator and runs one step per whole Timestep accumulated, at
// most MaxStepsPerFrame; after a frame that hits the cap, the whole steps it could not run are
// dropped rather than carried, so one slow frame does not make every later frame run the cap.
//
// While a step runs, its children see Time().DeltaTime == Timestep and an ElapsedTime that starts
// at the beginning of the group's first frame and advances by Timestep per step (the time reached
// by the end of the step). Dropped time is not simulated, so this clock then trails the frame's.
#pragma once

#include "engine/ecs/ComponentSystemGroup.h"

namespace Velmora::Ecs {

class SimulationSystemGroup;

class FixedStepSimulationSystemGroup : public ComponentSystemGroup {
public:
    using UpdateInGroup = SimulationSystemGroup;
    static constexpr bool OrderFirst = true;

    void OnUpdate(SystemState& state) override;

    float Timestep = 1.0f / 60.0f;
    int MaxStepsPerFrame = 4;

private:
    double _accumulator = 0.0;
    double _elapsed = 0.0;
    bool _started = false;
};

}  // namespace Velmora::Ecs
