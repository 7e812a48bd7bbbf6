/*
 * Lowers OnTriggerData.IsTrigger wherever it is raised. OnCreate builds the query that OnUpdate
 * walks and requires a match for updating; the flags are written in place, without a command
 * buffer.
 */
#include "game/systems/state/ResetOnTriggerSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CombatComponents.h"

namespace Velmora::Systems {

using Components::OnTriggerData;

void ResetOnTriggerSystem::OnCreate(Ecs::SystemState& state) {
    TriggerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<OnTriggerData>());
    state.RequireForUpdate(TriggerQuery);
}

void ResetOnTriggerSystem::OnUpdate(Ecs::SystemState&) {
    TriggerQuery.ForEach([](OnTriggerData& trigger) {
        if (trigger.IsTrigger) trigger.IsTrigger = false;
    });
}

}  // namespace Velmora::Systems
