/*
 * Checks the sizes that the chosen shape reads, then copies the designer fields into a
 * PhysicsCollider on the baked entity. A bad size or an unknown shape throws before the entity is
 * requested, so a refused object gets no collider from here.
 */
#include "engine/physics/PhysicsColliderAuthoring.h"

#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Velmora::Physics {

namespace {

void RequireNotNegative(const Scenes::SceneObject& object, const char* field, float value) {
    // Written as a negated test so that NaN is refused too.
    if (!(value >= 0.0f))
        throw std::invalid_argument("PhysicsColliderAuthoring on '" + object.Name() + "': " + field +
                                    " must not be negative");
}

}  // namespace

void PhysicsColliderBaker::Bake(const PhysicsColliderAuthoring& authoring) {
    const Scenes::SceneObject& object = Object();
    // Fields the shape does not read go unchecked: a Sphere with Height -1 still bakes, and the -1
    // is copied along unread.
    switch (authoring.Shape) {
        case ColliderShape::Sphere:
            RequireNotNegative(object, "Radius", authoring.Radius);
            break;
        case ColliderShape::Box:
            for (int axis = 0; axis < 3; ++axis) RequireNotNegative(object, "HalfExtents", authoring.HalfExtents[axis]);
            break;
        case ColliderShape::Capsule:
            RequireNotNegative(object, "Radius", authoring.Radius);
            RequireNotNegative(object, "Height", authoring.Height);
            break;
        default:
            throw std::invalid_argument("PhysicsColliderAuthoring on '" + object.Name() + "': Shape " +
                                        std::to_string(int(authoring.Shape)) + " is not a collider shape");
    }

    const Ecs::Entity entity = GetEntity(Scenes::TransformUsageFlags::Dynamic);
    // The values are positional: the leading {} is the IComponentData base and the rest must
    // follow PhysicsCollider's field order. Swapping Radius and Height would still compile.
    AddComponent(entity, PhysicsCollider{{}, authoring.Shape, authoring.IsTrigger, authoring.Center, authoring.Radius,
                                         authoring.HalfExtents, authoring.Height});
}

}  // namespace Velmora::Physics
