/*
 * Builds transform tweens from a getter, a setter and an end value on the current runner. Each
 * function then sets the transform as target, which ties the tween to the owning scene object.
 * That tie is what keeps the lambdas from using a dead pointer, so a new shortcut must set it too.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace Velmora::Tweening {

// The transform is reached only while its object lives: the runner checks the target first.

Tween Move(Scenes::Transform& transform, float3 to, float duration) {
    // The lambdas copy this pointer, as they run after the function has returned.
    Scenes::Transform* t = &transform;
    return TweenRunner::Current()
        .To([t] { return t->Position(); }, [t](float3 v) { t->SetPosition(v); }, to, duration)
        .SetTarget(t);
}

Tween LocalMove(Scenes::Transform& transform, float3 to, float duration) {
    // Reads and assigns the local field directly, where Move goes through the world position
    // accessors.
    Scenes::Transform* t = &transform;
    return TweenRunner::Current()
        .To([t] { return t->LocalPosition; }, [t](float3 v) { t->LocalPosition = v; }, to, duration)
        .SetTarget(t);
}

Tween Scale(Scenes::Transform& transform, float3 to, float duration) {
    Scenes::Transform* t = &transform;
    return TweenRunner::Current()
        .To([t] { return t->LocalScale; }, [t](float3 v) { t->LocalScale = v; }, to, duration)
        .SetTarget(t);
}

Tween Rotate(Scenes::Transform& transform, quaternion to, float duration) {
    Scenes::Transform* t = &transform;
    return TweenRunner::Current()
        .To([t] { return t->Rotation(); }, [t](quaternion q) { t->SetRotation(q); }, to, duration)
        .SetTarget(t);
}

Tween LocalRotate(Scenes::Transform& transform, quaternion to, float duration) {
    Scenes::Transform* t = &transform;
    return TweenRunner::Current()
        .To([t] { return t->LocalRotation; }, [t](quaternion q) { t->LocalRotation = q; }, to, duration)
        .SetTarget(t);
}

Tween Jump(Scenes::Transform& transform, float3 to, float jumpPower, int numJumps, float duration) {
    // Writes the whole world position, as Move does; if both run on one transform, the later write
    // in an update wins.
    Scenes::Transform* t = &transform;
    return TweenRunner::Current()
        .Jump([t] { return t->Position(); }, [t](float3 v) { t->SetPosition(v); }, to, jumpPower, numJumps, duration)
        .SetTarget(t);
}

}  // namespace Velmora::Tweening
