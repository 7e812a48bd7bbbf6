// The physics step: first in PhysicsSystemGroup, so once per fixed step (zero, one or several
// times a frame) it finds the step's trigger events and publishes them through the
// PhysicsSimulationSingleton entity, which it creates at its first update. Systems reacting to
// triggers run after it in the same group.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/physics/PhysicsSimulation.h"

namespace Velmora::Physics {

class PhysicsStepSystem final : public Ecs::SystemBase {
public:
    using UpdateInGroup = Ecs::PhysicsSystemGroup;
    static constexpr bool OrderFirst = true;

    void OnUpdate(Ecs::SystemState& state) override;
    // Takes the singleton away, so that trigger systems stop instead of replaying the last
    // step's events while no step runs.
    void OnStopRunning(Ecs::SystemState& state) override;

    const PhysicsSimulation& Simulation() const { return _simulation; }

private:
    PhysicsSimulation _simulation;
    Ecs::Entity _singleton;
};

}  // namespace Velmora::Physics
