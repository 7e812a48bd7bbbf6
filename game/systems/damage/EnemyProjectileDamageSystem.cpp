/*
 * Reads the player's position once per update, tests the projectiles against it in parallel, then
 * applies the recorded hits and removal marks together.
 */
#include "game/systems/damage/EnemyProjectileDamageSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void EnemyProjectileDamageSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag>());
    // WithPresent asks for the DestroyTag whatever its state: a flying shot has it off, and the
    // job needs it there to switch it on.
    ProjectileQuery = state.GetEntityQuery(
        Ecs::EntityQueryDesc()
            .WithAll<EnemyProjectileTag, PlayStateTag, Ecs::LocalTransform, ProjectileDamageData>()
            .WithDisabled<PauseStateTag>()
            .WithPresent<DestroyTag>());
    // GetSingletonEntity in OnUpdate relies on this: without a player the update is skipped.
    state.RequireForUpdate(PlayerQuery);
}

void EnemyProjectileDamageSystem::OnUpdate(Ecs::SystemState& state) {
    Ecs::EntityManager& manager = state.EntityManager();
    Ecs::EntityCommandBuffer ecb;
    const Ecs::Entity player = PlayerQuery.GetSingletonEntity();
    const float3 position = manager.GetComponentData<Ecs::LocalTransform>(player).Position;
    state.Dependency =
        ProjectileQuery.ScheduleParallel(EnemyProjectileDamageJob{position, player, ecb.AsParallelWriter()});
    state.Dependency.Complete();
    ecb.Playback(manager);
}

}  // namespace Velmora::Systems
