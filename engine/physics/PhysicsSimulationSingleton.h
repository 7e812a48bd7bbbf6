// How systems reach the trigger events of the last physics step: one entity carries this
// component from the first update of PhysicsStepSystem on, and loses it when that system stops
// running, so a trigger system that requires it updates only while there are steps to read.
//
//   struct DamageOnTriggerSystem : Ecs::ISystem {
//       using UpdateInGroup = Ecs::PhysicsSystemGroup;
//       using UpdateAfter = Ecs::Types<Physics::PhysicsStepSystem>;
//       void OnCreate(Ecs::SystemState& state) { state.RequireForUpdate<Physics::PhysicsSimulationSingleton>(); }
//       void OnUpdate(Ecs::SystemState& state) {
//           const auto simulation = state.EntityManager().GetSingleton<Physics::PhysicsSimulationSingleton>();
//           DamageJob job{...};                      // void Execute(const Physics::TriggerEvent&)
//           state.Dependency = simulation.ScheduleTriggerJob(job);
//           state.Dependency.Complete();
//       }
//   };
//
// The events are ordered by (EntityA.Index, EntityB.Index) with EntityA.Index < EntityB.Index.
#pragma once

#include <span>
#include <type_traits>
#include <utility>

#include "engine/ecs/ComponentKinds.h"
#include "engine/ecs/JobHandle.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/physics/TriggerEvent.h"

namespace Velmora::Physics {

template <class T>
concept TriggerEventsJob = requires(T& job, const TriggerEvent& event) { job.Execute(event); };

struct PhysicsSimulationSingleton : Ecs::IComponentData {
    // Owned by PhysicsStepSystem, which outlives the entity.
    const PhysicsSimulation* Simulation = nullptr;

    std::span<const TriggerEvent> TriggerEvents() const { return Simulation->TriggerEvents(); }

    // Runs job.Execute for every event of the last step, in order, as one job on the calling
    // thread: trigger jobs write through lookups and a plain command buffer, one event after
    // another. The job is used in place, so what it accumulates stays with the caller's copy.
    template <class TJob>
        requires TriggerEventsJob<std::remove_reference_t<TJob>>
    Ecs::JobHandle ScheduleTriggerJob(TJob&& job) const {
        for (const TriggerEvent& event : TriggerEvents()) job.Execute(event);
        return {};
    }
};

}  // namespace Velmora::Physics
