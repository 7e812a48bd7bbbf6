// A capsule moved only by Move: it is kinematic, never pushed, and stops at solid colliders (the
// ground plane and other characters included), sliding along them; triggers do not stop it but see
// it as a collider. Dynamic bodies bump into it as into a wall. Radius and Height as for
// CapsuleCollider, upright along the object's Y axis; IsTrigger is ignored.
#pragma once

#include "engine/scenephysics/Collider.h"

namespace Velmora::ScenePhysics {

class CharacterController final : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2.0f;

    ColliderGeometry Geometry() const override;

    // Moves the object's transform by `motion` (world space), as far as the colliders of the last
    // physics step allow. Without a physics world, or while disabled, the whole motion is applied.
    void Move(const float3& motion);
};

}  // namespace Velmora::ScenePhysics
