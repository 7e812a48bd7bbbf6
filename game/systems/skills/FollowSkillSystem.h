// FollowSkillSystem: keeps the skill entities that show something around the player (SkillFollowTag)
// over the player's ground position. Each unlocked follower in play is put at the player's x and z,
// at its own SkillFollowData.YPosition plus its YOffset, whatever the player's height: the skill
// systems switch a follower on and off through that height (1 shown, -100 parked below the ground).
// Locked and paused followers stay where they are. Runs after the transforms, so the world matrices
// take the new positions at the next frame.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/SystemState.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/ecs/Types.h"
#include "game/components/SkillComponents.h"

namespace Velmora::Systems {

struct FollowSkillJob {
    float3 Target;

    void operator()(Ecs::LocalTransform& transform, const Components::SkillFollowData& follow,
                    const Components::SkillFollowOffsetData& offset) const {
        transform.Position = float3(Target.x, follow.YPosition + offset.YOffset, Target.z);
    }
};

struct FollowSkillSystem : Ecs::ISystem {
    using UpdateAfter = Ecs::Types<Ecs::TransformSystemGroup>;

    void OnCreate(Ecs::SystemState& state);
    void OnUpdate(Ecs::SystemState& state);

    Ecs::EntityQuery PlayerQuery;
    Ecs::EntityQuery FollowerQuery;
};

}  // namespace Velmora::Systems
