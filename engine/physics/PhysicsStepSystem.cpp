#include "engine/physics/PhysicsStepSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/physics/PhysicsSimulationSingleton.h"

namespace Velmora::Physics {

void PhysicsStepSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    _simulation.Step(manager);
    // Made again if someone destroyed it, so that trigger systems are never cut off for good.
    if (!manager.Exists(_singleton)) {
        _singleton = manager.CreateEntity<PhysicsSimulationSingleton>();
        manager.SetComponentData(_singleton, PhysicsSimulationSingleton{{}, &_simulation});
    }
}

void PhysicsStepSystem::OnStopRunning(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    if (manager.Exists(_singleton)) manager.DestroyEntity(_singleton);
    _singleton = {};
}

}  // namespace Velmora::Physics
