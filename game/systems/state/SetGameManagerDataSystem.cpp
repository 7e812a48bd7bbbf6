/*
 * Consumes the singleton's change flag, then records the tag switch for the entities on the
 * opposite side and plays it back within the same update, so that later systems see it.
 */
#include "game/systems/state/SetGameManagerDataSystem.h"

#include "engine/ecs/SystemState.h"

namespace Velmora::Systems {

using namespace Components;

void SetGameManagerDataSystem::OnCreate(Ecs::SystemState& state) {
    ReadQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<GameStateData>());
    WriteQuery = ReadQuery;
    PausedQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PauseStateTag>().WithDisabled<PlayStateTag>());
    PlayingQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayStateTag>().WithDisabled<PauseStateTag>());
    state.RequireForUpdate(ReadQuery);
}

void SetGameManagerDataSystem::OnUpdate(Ecs::SystemState& state) {
    GameStateData data = ReadQuery.GetSingleton<GameStateData>();
    if (!data.IsStateChanged) return;
    // Lowered in the copy and stored before the switch, so one reported change is handled in one
    // frame.
    data.IsStateChanged = false;
    WriteQuery.SetSingleton(data);

    Ecs::EntityCommandBuffer ecb;
    if (data.GameStateType == Enums::GameStateType::Play)
        state.Dependency = PausedQuery.ScheduleParallel(PlayStateJob{ecb.AsParallelWriter()});
    else
        state.Dependency = PlayingQuery.ScheduleParallel(PauseStateJob{ecb.AsParallelWriter()});
    // The jobs write into the local command buffer, so they must finish before it is played back.
    state.Dependency.Complete();
    ecb.Playback(state.EntityManager());
}

}  // namespace Velmora::Systems
