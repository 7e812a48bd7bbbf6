// The base of the scene's collision shapes (BoxCollider, SphereCollider, CapsuleCollider,
// CharacterController). A collider joins its runtime's PhysicsWorld while it is active and
// enabled. It moves with the nearest enabled Rigidbody on its object or an ancestor (its attached
// rigid body), as part of that body's shape; without one it is static and follows its transform.
//
// A trigger collider takes no part in collisions; it reports the colliders it overlaps to
// ITriggerListener components (see PhysicsWorld.h). Sizes are multiplied by the object's world
// scale; Center is a point in the object's own space.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scenephysics/ColliderGeometry.h"

namespace Velmora::ScenePhysics {

class PhysicsWorld;
class Rigidbody;

class Collider : public Scenes::Component {
public:
    ~Collider() override;

    bool IsTrigger = false;
    float3 Center{0.0f};

    // The shape as it stands now, from the fields and the transform.
    virtual ColliderGeometry Geometry() const = 0;
    // The point of the collider nearest to `point` (world space); `point` itself when inside.
    float3 ClosestPoint(const float3& point) const { return Geometry().ClosestPoint(point); }
    // The nearest active and enabled Rigidbody on this object or above it, or null.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The world this collider is in, or null.
    PhysicsWorld* World() const { return _world; }
    // The geometry's placement for this collider's object: centre, rotation and the absolute
    // world scale to apply to sizes.
    ColliderGeometry Placed(ColliderGeometry::Kind kind, float3& scale) const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
};

}  // namespace Velmora::ScenePhysics
