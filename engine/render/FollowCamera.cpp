/*
 * Eases a followed point towards the target in the late update, then puts the object at a fixed
 * offset from that point and turns it to look back at it.
 */
#include "engine/render/FollowCamera.h"

#include <cmath>

#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace Velmora::Render {

void FollowCamera::OnLateUpdate() { Follow(Runtime().Time().UnscaledDeltaTime); }

void FollowCamera::Follow(float delta) {
    const Scenes::SceneObject* target = Target.Get();
    if (!target) return;
    const float3 goal = target->GetTransform().Position() + LookOffset;
    if (!_placed || SmoothTime <= 0.0f) {
        _focus = goal;
        _placed = true;
    } else if (delta > 0.0f) {
        // The exponential makes the pace independent of frame rate: with SmoothTime 0.2, a 0.1 s
        // frame covers 1 - e^-0.5, about 39% of the gap.
        _focus += (goal - _focus) * (1.0f - std::exp(-delta / SmoothTime));
    }
    Scenes::Transform& transform = GetTransform();
    transform.SetPosition(_focus + Offset);
    if (glm::dot(Offset, Offset) > 0.0f) {
        const float3 forward = glm::normalize(-Offset);
        // Looking straight down has no "up" to keep: use world forward then.
        const float3 up = std::abs(forward.y) > 0.999f ? float3(0, 0, 1) : float3(0, 1, 0);
        transform.SetRotation(glm::quatLookAtLH(forward, up));
    }
}

}  // namespace Velmora::Render
