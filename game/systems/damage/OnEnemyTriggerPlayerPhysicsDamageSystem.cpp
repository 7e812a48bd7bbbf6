/*
 * Turns the trigger pairs of a physics step into damage on enemies. The handler's lookups are
 * built once at creation, refreshed at every update and copied into a job, whose recorded hits
 * reach the enemies only at playback.
 */
#include "game/systems/damage/OnEnemyTriggerPlayerPhysicsDamageSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/physics/PhysicsSimulationSingleton.h"

namespace Velmora::Systems {

OnEnemyTriggerPlayerPhysicsDamageSystem::EnemyDataHandler::EnemyDataHandler(Ecs::SystemState& state)
    : PhysicsDamageLookup(state.EntityManager()),
      PlayerPhysicsDamageLookup(state.EntityManager()),
      EnemyLookup(state.EntityManager()) {}

// Must come before MakeJob in each update, because the job takes copies of the lookups as they
// stand then.
void OnEnemyTriggerPlayerPhysicsDamageSystem::EnemyDataHandler::Update(Ecs::SystemState& state) {
    PhysicsDamageLookup.Update(state.EntityManager());
    PlayerPhysicsDamageLookup.Update(state.EntityManager());
    EnemyLookup.Update(state.EntityManager());
}

OnEnemyPlayerPhysicsDamageTriggerJob OnEnemyTriggerPlayerPhysicsDamageSystem::EnemyDataHandler::MakeJob(
    Ecs::EntityCommandBuffer& ecb) const {
    return OnEnemyPlayerPhysicsDamageTriggerJob{&ecb, PhysicsDamageLookup, PlayerPhysicsDamageLookup, EnemyLookup};
}

void OnEnemyTriggerPlayerPhysicsDamageSystem::OnCreate(Ecs::SystemState& state) {
    Handler = EnemyDataHandler(state);
    state.RequireForUpdate<Physics::PhysicsSimulationSingleton>();
}

void OnEnemyTriggerPlayerPhysicsDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityCommandBuffer ecb;
    Handler.Update(state);
    const auto simulation = state.EntityManager().GetSingleton<Physics::PhysicsSimulationSingleton>();
    state.Dependency = simulation.ScheduleTriggerJob(Handler.MakeJob(ecb));
    // The job points at the local ecb, so it has to finish before playback and before ecb goes out
    // of scope.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
