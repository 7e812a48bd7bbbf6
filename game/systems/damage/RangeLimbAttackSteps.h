// What the three range limb damage systems share: picking a limb's target among the enemies in
// range, turning the limb towards it, and switching the limbs of a family off when no enemy is in
// range at all.
#pragma once

#include <cfloat>
#include <span>

#include "engine/core/Math.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/TransformComponents.h"

namespace Velmora::Systems::RangeLimbAttackSteps {

// How far a limb turns towards its goal per second of frame time, as a share of the way.
inline constexpr float TurnSpeed = 10.0f;

// The index of the target nearest to `myPosition` among those strictly closer than `range`; on
// equal distances the earlier one. -1 when none is that close.
template <class Target, class PositionOf>
int NearestIndex(std::span<const Target> targets, const float3& myPosition, float range, PositionOf positionOf) {
    int nearest = -1;
    float nearestDistance = FLT_MAX;
    for (size_t i = 0; i < targets.size(); ++i) {
        const float distance = glm::length(positionOf(targets[i]) - myPosition);
        if (distance < range && distance < nearestDistance) {
            nearest = int(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Spherical interpolation along the shorter arc; t is not clamped, so above 1 it goes past `to`.
// Nearly equal rotations are interpolated linearly and normalised, where the spherical weights
// would divide by almost zero.
quaternion Slerp(const quaternion& from, quaternion to, float t);

// Turns the limb part of the way (DeltaTime x TurnSpeed) towards looking at `position` from
// `from`, in the horizontal plane. A target straight above or below `from`, or on it, gives no
// heading, and the limb turns towards the identity rotation instead.
void TurnTowards(Ecs::LocalTransform& limb, const float3& from, const float3& position, float deltaTime);

// Where a projectile starts: at the shot point, scale 1, facing the target (vertical component
// kept; the identity when the target is the shot point itself).
Ecs::LocalTransform LaunchTransform(const float3& firstPosition, const float3& target);

// Records, for every limb the query selects, that its ActiveRangeAttackerLimbTag goes off.
void DeactivateLimbs(const Ecs::EntityQuery& activeLimbs, Ecs::EntityCommandBuffer& ecb);

}  // namespace Velmora::Systems::RangeLimbAttackSteps
