/*
 * Holds the shared steps of range limb attacks: turning a limb, placing a shot and switching limbs
 * off.
 */
#include "game/systems/damage/RangeLimbAttackSteps.h"

#include "game/components/LimbComponents.h"

namespace Velmora::Systems::RangeLimbAttackSteps {

namespace {

// From here on the two rotations are too close for the spherical weights.
constexpr float LinearThreshold = 0.9995f;

}  // namespace

// Blends two unit rotations. For a cosine of 0.5 and t of 0.5, the angle is 60 degrees and both
// weights are about 0.577.
quaternion Slerp(const quaternion& from, quaternion to, float t) {
    float cosine = glm::dot(from, to);
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way.
    if (cosine < 0.0f) {
        cosine = -cosine;
        to = -to;
    }
    if (cosine < LinearThreshold) {
        const float angle = std::acos(cosine);
        const float inverseSine = 1.0f / std::sqrt(1.0f - cosine * cosine);
        return from * (std::sin(angle * (1.0f - t)) * inverseSine) + to * (std::sin(angle * t) * inverseSine);
    }
    // Near a cosine of 1 the sine divisor nears 0, so a straight blend is used and brought back to
    // unit length.
    return glm::normalize(from + (to - from) * t);
}

void TurnTowards(Ecs::LocalTransform& limb, const float3& from, const float3& position, float deltaTime) {
    float3 heading = position - from;
    heading /= glm::length(heading);
    // Dropping the height keeps the limb turning level, whereas LaunchTransform keeps it so that a
    // shot can tilt.
    heading.y = 0.0f;
    const quaternion goal = Math::LookRotationSafe(heading, float3(0.0f, 1.0f, 0.0f));
    limb.Rotation = Slerp(limb.Rotation, goal, deltaTime * TurnSpeed);
}

Ecs::LocalTransform LaunchTransform(const float3& firstPosition, const float3& target) {
    Ecs::LocalTransform transform;
    transform.Position = firstPosition;
    transform.Scale = 1.0f;
    transform.Rotation = Math::LookRotationSafe(glm::normalize(target - firstPosition), float3(0.0f, 1.0f, 0.0f));
    return transform;
}

void DeactivateLimbs(const Ecs::EntityQuery& activeLimbs, Ecs::EntityCommandBuffer& ecb) {
    activeLimbs.ForEach([&](Ecs::Entity limb) {
        // Only recorded here; the limbs stay active until the caller plays the buffer back.
        ecb.SetComponentEnabled<Components::ActiveRangeAttackerLimbTag>(limb, false);
    });
}

}  // namespace Velmora::Systems::RangeLimbAttackSteps
