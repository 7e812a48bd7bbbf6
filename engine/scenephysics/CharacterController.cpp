/*
 * Gives the character an upright capsule and applies to its transform whatever part of a motion
 * the physics world allows.
 */
#include "engine/scenephysics/CharacterController.h"

#include "engine/scene/Transform.h"
#include "engine/scenephysics/PhysicsWorld.h"

namespace Velmora::ScenePhysics {

ColliderGeometry CharacterController::Geometry() const {
    float3 scale;
    ColliderGeometry geometry = Placed(ColliderGeometry::Kind::Capsule, scale);
    geometry.SetCapsule(scale, 1, Radius, Height);
    return geometry;
}

void CharacterController::Move(const float3& motion) {
    Scenes::Transform& transform = GetTransform();
    // World() is null while the character is disabled, so the motion then goes through unchecked.
    const float3 moved = World() ? World()->MoveCharacter(*this, motion) : motion;
    transform.SetPosition(transform.Position() + moved);
}

}  // namespace Velmora::ScenePhysics
