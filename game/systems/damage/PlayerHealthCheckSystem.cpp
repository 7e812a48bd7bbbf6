/*
 * Turns DestroyTag off each update for players whose current health is above 0, and never turns it
 * on.
 */
#include "game/systems/damage/PlayerHealthCheckSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerHealthCheckSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, HealthData>().WithPresent<DestroyTag>());
    state.RequireForUpdate<PlayerTag>();
}

void PlayerHealthCheckSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    // At exactly 0 health the tag is left as it was. The write goes straight through the manager,
    // so systems later in the frame see it.
    for (const Ecs::Entity player : PlayerQuery.ToEntityArray())
        if (manager.GetComponentData<HealthData>(player).CurrentHealth > 0)
            manager.SetComponentEnabled<DestroyTag>(player, false);
}

}  // namespace Velmora::Systems
