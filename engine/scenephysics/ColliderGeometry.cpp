/*
 * Sizes capsules and finds the nearest point of a box, sphere or capsule, the round shapes sharing
 * one sphere helper. A point inside is returned unchanged.
 */
#include "engine/scenephysics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

namespace Velmora::ScenePhysics {

namespace {

float3 ClosestOnSphere(const float3& centre, float radius, const float3& point) {
    const float3 offset = point - centre;
    const float distanceSq = glm::dot(offset, offset);
    // This also covers the centre itself, where the division below would be by zero.
    if (distanceSq <= radius * radius) return point;
    return centre + offset * (radius / std::sqrt(distanceSq));
}

}  // namespace

float3 ColliderGeometry::ClosestPoint(const float3& point) const {
    switch (Type) {
        case Kind::Box: {
            const float3 local = glm::inverse(Rotation) * (point - Position);
            const float3 clamped = glm::clamp(local, -HalfExtents, HalfExtents);
            // Returning the input spares inside points the rounding of a rotation there and back.
            if (clamped == local) return point;
            return Position + Rotation * clamped;
        }
        case Kind::Sphere:
            return ClosestOnSphere(Position, Radius, point);
        case Kind::Capsule: {
            float3 axis(0.0f);
            axis[Axis] = 1.0f;
            axis = Rotation * axis;
            const float along = std::clamp(glm::dot(point - Position, axis), -HalfSegment, HalfSegment);
            return ClosestOnSphere(Position + axis * along, Radius, point);
        }
    }
    return point;
}

void ColliderGeometry::SetCapsule(const float3& scale, int axis, float radius, float height) {
    const float across = std::fmax(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Axis = axis;
    Radius = std::abs(radius) * across;
    // At scale 1, radius 0.5 and height 2 give 1 - 0.5 = 0.5; height 0.8 gives -0.1, held at 0: a
    // sphere.
    HalfSegment = std::max(0.0f, std::abs(height) * scale[axis] * 0.5f - Radius);
}

}  // namespace Velmora::ScenePhysics
