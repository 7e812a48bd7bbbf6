/*
 * Ties a collider to its runtime's physics world as it is enabled, disabled and freed, and
 * computes the placement that the concrete shapes build on. The world sets and clears _world, so
 * removal is skipped once either side has let go.
 */
#include "engine/scenephysics/Collider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scenephysics/PhysicsWorld.h"
#include "engine/scenephysics/Rigidbody.h"

namespace Velmora::ScenePhysics {

Collider::~Collider() {
    // A collider freed without OnDisable (its object deleted outside the runtime) must not be left
    // in the world.
    if (_world) _world->Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Walks from this object towards the root, so the nearest body wins; disabled ones are passed
    // over.
    for (const Scenes::SceneObject* object = &Owner(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(Runtime())) world->Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}

ColliderGeometry Collider::Placed(ColliderGeometry::Kind kind, float3& scale) const {
    const Scenes::Transform& transform = GetTransform();
    ColliderGeometry geometry;
    geometry.Type = kind;
    geometry.Position = transform.TransformPoint(Center);
    geometry.Rotation = transform.Rotation();
    // A mirrored object must not give negative sizes.
    scale = glm::abs(transform.LossyScale());
    return geometry;
}

}  // namespace Velmora::ScenePhysics
