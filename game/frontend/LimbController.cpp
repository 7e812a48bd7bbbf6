/*
 * Turns a limb in small steps while something stays in its trigger, and fires its animation.
 * OnTriggerStay passes the other collider's closest point to TurnTowards, which gets the clamped
 * goal from TargetRotation and covers at most one step towards it. When no animator is found, the
 * animation and speed changes are skipped but the turning goes on.
 */
#include "game/frontend/LimbController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "engine/scenephysics/Collider.h"

namespace Velmora::Controllers {

namespace {

// Rotations closer than this (as the absolute dot product) count as equal.
constexpr float SameRotation = 0.999999f;

}  // namespace

void LimbController::AnimationSequence() {
    if (Animation::Animator* animator = Helpers::MonoExtensions::GetReference(*this, _animator)) animator->SetTrigger(Trigger);
}

quaternion LimbController::TargetRotation(const float3& point) const {
    const float3 direction = point - GetTransform().Position();
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // Without a direction atan2 would give 0 for both angles and swing the limb towards world
    // forward.
    if (flat <= 1e-6f && std::abs(direction.y) <= 1e-6f) return GetTransform().Rotation();
    // The look rotation's angles: atan2 already gives them in (-180, 180], and its roll is 0.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    // The y is negated because a positive turn about x looks down: a direction of (0, 1, 1) gives
    // a pitch of -45.
    const float pitch = glm::degrees(std::atan2(-direction.y, flat));
    const float clampedYaw = std::clamp(yaw, minYaw, maxYaw);
    const float clampedPitch = std::clamp(pitch, minPitch, maxPitch);
    return glm::angleAxis(glm::radians(clampedYaw), float3(0, 1, 0)) * glm::angleAxis(glm::radians(clampedPitch), float3(1, 0, 0));
}

void LimbController::TurnTowards(const float3& point, float deltaTime) {
    Scenes::Transform& transform = GetTransform();
    const quaternion current = transform.Rotation();
    const quaternion target = TargetRotation(point);
    // A quaternion and its negative are the same rotation, hence the absolute value; rounding
    // above 1 would make acos return NaN, hence the min.
    const float cosine = std::min(std::abs(glm::dot(current, target)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    const float step = std::max(rotationSpeed * deltaTime, 0.0f);
    if (cosine > SameRotation || angle <= step) {
        transform.SetRotation(target);
        return;
    }
    // The angle is above the step here, so the fraction stays below 1 and never divides by zero.
    // With 90 degrees left, a speed of 45 and 0.02 s, the step is 0.9 and the fraction 0.01.
    transform.SetRotation(glm::normalize(glm::slerp(current, target, step / angle)));
}

void LimbController::Handle(EventBuses::AttackSpeedIncreasePowerUpEvent event) {
    if (Animation::Animator* animator = Helpers::MonoExtensions::GetReference(*this, _animator)) animator->Speed = event.PowerUpPercent;
}

void LimbController::OnTriggerEnter(ScenePhysics::Collider&) { AnimationSequence(); }

void LimbController::OnTriggerStay(ScenePhysics::Collider& other) {
    TurnTowards(other.ClosestPoint(GetTransform().Position()), Runtime().Time().FixedDeltaTime);
    AnimationSequence();
}

}  // namespace Velmora::Controllers
