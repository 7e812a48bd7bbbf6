// A capsule around Center: Height from end to end along the Direction axis, rounded with Radius.
// A Height below 2 * Radius reads as 2 * Radius, a sphere. The scale along the axis scales the
// height; the larger of the other two scales the radius.
#pragma once

#include "engine/scenephysics/CapsuleDirection.h"
#include "engine/scenephysics/Collider.h"

namespace Velmora::ScenePhysics {

class CapsuleCollider final : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2.0f;
    CapsuleDirection Direction = CapsuleDirection::Y;

    ColliderGeometry Geometry() const override;
};

}  // namespace Velmora::ScenePhysics
