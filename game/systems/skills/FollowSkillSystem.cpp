/*
 * Fetches the player's position on the main thread and gives it to a parallel job that places each
 * follower independently of the others.
 */
#include "game/systems/skills/FollowSkillSystem.h"

#include "engine/ecs/SystemState.h"
#include "game/components/GameStateComponents.h"
#include "game/components/PlayerComponents.h"

namespace Velmora::Systems {

using namespace Components;

void FollowSkillSystem::OnCreate(Ecs::SystemState& state) {
    PlayerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayerTag, Ecs::LocalTransform>());
    // Followers that are locked or paused fall out of this query, so a height changed meanwhile
    // shows only once they match again.
    FollowerQuery = state.GetEntityQuery(Ecs::EntityQueryDesc()
                                             .WithAll<SkillFollowTag, SkillFollowData, SkillFollowOffsetData>()
                                             .WithAll<Ecs::LocalTransform, UnlockedSkillTag, PlayStateTag>()
                                             .WithNone<PauseStateTag>());
    // Guards the singleton read in OnUpdate, which needs a player entity.
    state.RequireForUpdate(PlayerQuery);
}

void FollowSkillSystem::OnUpdate(Ecs::SystemState& state) {
    const float3 target =
        state.EntityManager().GetComponentData<Ecs::LocalTransform>(PlayerQuery.GetSingletonEntity()).Position;
    state.Dependency = FollowerQuery.ScheduleParallel(FollowSkillJob{target});
    state.Dependency.Complete();
}

}  // namespace Velmora::Systems
