// How an attacking enemy faces the target, shared by the melee and the range attack. The enemy
// turns only about the vertical (the direction's height is dropped after normalising), by a share
// of DeltaTime x 10 of the remaining turn each frame; a shot leaves along the full direction, so
// it climbs or dips towards the target. Where the two points coincide (or the direction is
// straight up or down) the look rotation is the identity, never a NaN.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/TransformComponents.h"

namespace Velmora::Systems {

struct EnemyAim {
    static quaternion TurnTowards(const Ecs::LocalTransform& enemy, const float3& target, float deltaTime) {
        float3 forward = Math::NormalizeSafe(target - enemy.Position);
        forward.y = 0.0f;
        const quaternion look = Math::LookRotationSafe(forward, float3(0.0f, 1.0f, 0.0f));
        return glm::normalize(glm::slerp(enemy.Rotation, look, deltaTime * 10.0f));
    }

    static quaternion ShotHeading(const float3& from, const float3& target) {
        return Math::LookRotationSafe(Math::NormalizeSafe(target - from), float3(0.0f, 1.0f, 0.0f));
    }
};

}  // namespace Velmora::Systems
