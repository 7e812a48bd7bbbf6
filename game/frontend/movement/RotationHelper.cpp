#include "game/frontend/movement/RotationHelper.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace Velmora::Movements {

namespace {

// Higher than any limb stands in an arena, so the first active limb always qualifies.
constexpr float NoLimbHeight = 100.0f;
// How far below the body the stand-up rotation looks.
constexpr float LookDownDistance = 100.0f;

bool IsActive(const Controllers::LimbController& limb) { return limb.Owner().ActiveInHierarchy(); }

}  // namespace

quaternion RotationHelper::LookRotation(const float3& forward, const float3& up) {
    const float length = glm::length(forward);
    if (length <= 1e-6f) return Math::Identity();
    const float3 f = forward / length;
    // Straight up or down there is no roll to take from `up`.
    if (glm::length(glm::cross(up, f)) <= 1e-6f * std::max(glm::length(up), 1.0f)) return glm::rotation(float3(0.0f, 0.0f, 1.0f), f);
    // Built from the basis: glm's own look-at gives quaternions far from unit length when the
    // forward is close to `up`, which is the usual case here (looking almost straight down).
    glm::mat3 basis;
    basis[2] = f;
    basis[0] = glm::normalize(glm::cross(up, f));
    basis[1] = glm::cross(f, basis[0]);
    return glm::normalize(glm::quat_cast(basis));
}

void RotationHelper::SetMovingLimb(Controllers::LimbController& limb) {
    const Scenes::Handle<Controllers::LimbController> handle(&limb);
    if (std::find(_movingLimbs.begin(), _movingLimbs.end(), handle) == _movingLimbs.end()) _movingLimbs.push_back(handle);
}

void RotationHelper::OnUpdate() {
    Scenes::Transform& body = GetTransform();
    std::erase_if(_movingLimbs, [](const auto& limb) { return !limb.Get(); });

    // Recording before any limb is active would leave every offset at identity for good.
    const bool anyActive = std::any_of(_movingLimbs.begin(), _movingLimbs.end(), [](const auto& limb) { return IsActive(*limb.Get()); });
    if (!_callOnce && anyActive) {
        body.SetRotation(Math::Identity());
        const float3 bodyPosition = body.Position();
        for (const auto& handle : _movingLimbs) {
            Controllers::LimbController& limb = *handle.Get();
            if (!IsActive(limb)) continue;
            const float3 direction = limb.GetTransform().Position() - bodyPosition;
            limb.SetLimbDirection(direction);
            limb.SetOffsetLookAtRotation(LookRotation(direction));
        }
        _callOnce = true;
    }

    _closestMovingDistance = NoLimbHeight;
    _closestMovingLimb = {};
    for (const auto& handle : _movingLimbs) {
        Controllers::LimbController& limb = *handle.Get();
        if (!IsActive(limb)) continue;
        const float height = limb.GetTransform().Position().y;
        if (height < _closestMovingDistance) {
            _closestMovingLimb = &limb;
            _closestMovingDistance = height;
        }
    }

    Controllers::LimbController* lowest = _closestMovingLimb.Get();
    if (!lowest) return;
    // A direction, not the point below the body: taken as a point it would lean the body by
    // where it stands in the arena.
    const float3 down = -LookDownDistance * float3(0.0f, 1.0f, 0.0f);
    const quaternion target = LookRotation(down) * glm::inverse(lowest->OffsetLookAtRotation());
    const float t = std::clamp(Runtime().Time().DeltaTime * StandRotateSpeed, 0.0f, 1.0f);
    body.SetRotation(glm::normalize(glm::slerp(body.Rotation(), target, t)));
}

}  // namespace Velmora::Movements
