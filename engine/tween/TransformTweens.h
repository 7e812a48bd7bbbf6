// Tweens of a scene transform on the current runner (TweenRunner::Current()), tied to the
// transform's scene object: they end quietly when it is destroyed, and TweenRunner::Kill of the
// object or the transform ends them.
//
//   Scale(hand.GetTransform(), float3(1.0f), 0.25f).SetEase(Ease::OutBack);
//
// Other shortcuts follow the same pattern: TweenRunner::Current().To(getter, setter, end, duration)
// with SetTarget(owner).
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Velmora::Scenes {
class Transform;
}

namespace Velmora::Tweening {

// World position.
Tween Move(Scenes::Transform& transform, float3 to, float duration);
Tween LocalMove(Scenes::Transform& transform, float3 to, float duration);
// Local scale.
Tween Scale(Scenes::Transform& transform, float3 to, float duration);
// World rotation.
Tween Rotate(Scenes::Transform& transform, quaternion to, float duration);
Tween LocalRotate(Scenes::Transform& transform, quaternion to, float duration);
// World position, hopping on the way (see TweenRunner::Jump).
Tween Jump(Scenes::Transform& transform, float3 to, float jumpPower, int numJumps, float duration);

}  // namespace Velmora::Tweening
