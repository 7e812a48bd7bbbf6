// The scene side of a limb. For now it holds what the body's RotationHelper records in it: where
// the limb sat relative to the body when the body was first stood up, and the look rotation of
// that direction.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora::Controllers {

class LimbController : public Scenes::Component {
public:
    float3 LimbDirection() const { return _limbDirection; }
    void SetLimbDirection(const float3& direction) { _limbDirection = direction; }
    quaternion OffsetLookAtRotation() const { return _offsetLookAtRotation; }
    void SetOffsetLookAtRotation(const quaternion& rotation) { _offsetLookAtRotation = rotation; }

private:
    float3 _limbDirection{0.0f};
    quaternion _offsetLookAtRotation = Math::Identity();
};

}  // namespace Velmora::Controllers
