/*
 * Copies the position last given to SetData into both the transform and the cleanup record of the
 * player entity, so the two always agree after an update.
 */
#include "game/systems/movement/PlayerMovementSystem.h"

#include "engine/ecs/SystemState.h"
#include "engine/ecs/TransformComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void PlayerMovementSystem::OnCreate(Ecs::SystemState& state) {
    _playerQuery =
        state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, Ecs::LocalTransform, AfterDyingCleanupData>());
    state.RequireForUpdate<PlayerTag>();
}

void PlayerMovementSystem::OnUpdate(Ecs::SystemState&) {
    // A local copy lets the lambda capture the plain value instead of the system.
    const float3 position = _position;
    _playerQuery.ForEach([position](Ecs::LocalTransform& transform, AfterDyingCleanupData& cleanup) {
        transform.Position = position;
        cleanup.LastPosition = position;
    });
}

}  // namespace Velmora::Systems
