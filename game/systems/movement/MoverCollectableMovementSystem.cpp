/*
 * Reads the player's position once per update on the main thread and passes it by value, with the
 * frame time, to a parallel job over the collectables in flight. The job finishes before the
 * update returns.
 */
#include "game/systems/movement/MoverCollectableMovementSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/CollectableComponents.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void MoverCollectableMovementSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    FlyingQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                           .WithAll<MoveStateTag, MoveData, PlayStateTag, CollectableTag,
                                                    MoverCollectableRangeData, Ecs::LocalTransform>()
                                           .WithDisabled<PauseStateTag>());
    TransformLookup = Ecs::ComponentLookup<Ecs::LocalTransform>(state.EntityManager());
    // OnUpdate takes the player as a singleton, so it must not run before one exists.
    state.RequireForUpdate(PlayerQuery);
}

void MoverCollectableMovementSystem::OnUpdate(Ecs::SystemState& state) {
    TransformLookup.Update(state.EntityManager());
    // Jobs scheduled earlier may still be writing transforms; they have to end before the player's
    // position is read here.
    state.Dependency.Complete();
    const float3 player = TransformLookup[PlayerQuery.GetSingletonEntity()].Position;
    state.Dependency = FlyingQuery.ScheduleParallel(MoverCollectableMovementJob{state.Time().DeltaTime, player});
    state.Dependency.Complete();
}

}  // namespace Velmora::Systems
