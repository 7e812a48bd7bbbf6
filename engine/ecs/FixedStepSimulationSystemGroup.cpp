/*
 * Turns the frame's varying delta into whole steps, wrapping each UpdateAllSystems call in a
 * pushed step clock that is popped afterwards.
 */
#include "engine/ecs/FixedStepSimulationSystemGroup.h"

#include <cmath>

#include "engine/ecs/World.h"

namespace Velmora::Ecs {

namespace {

// Restores the frame's clock even when a step does not finish normally.
struct StepTime {
    World& Owner;
    StepTime(World& world, WorldTime time) : Owner(world) { Owner.PushTime(time); }
    ~StepTime() { Owner.PopTime(); }
    StepTime(const StepTime&) = delete;
    StepTime& operator=(const StepTime&) = delete;
};

}  // namespace

void FixedStepSimulationSystemGroup::OnUpdate(SystemState& state) {
    const WorldTime frame = state.Time();
    if (!_started) {
        // Steps back to the start of the frame, since ElapsedTime already includes this frame's
        // delta.
        _elapsed = frame.ElapsedTime - frame.DeltaTime;
        _started = true;
    }
    const double step = Timestep;
    _accumulator += frame.DeltaTime;
    int steps = 0;
    while (_accumulator >= step && steps < MaxStepsPerFrame) {
        _accumulator -= step;
        _elapsed += step;
        ++steps;
        StepTime scope(state.World(), WorldTime{_elapsed, Timestep});
        UpdateAllSystems();
    }
    // Only reached with a whole step left after the cap: with a 10 ms step and 25 ms left over, 5
    // ms is kept.
    if (_accumulator >= step) _accumulator = std::fmod(_accumulator, step);
}

}  // namespace Velmora::Ecs
