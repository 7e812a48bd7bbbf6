// A collider's shape as it stands in the world: its object's scale applied to the sizes, placed at
// the collider's centre with its object's rotation. Colliders derive it from their fields on each
// call, so it always reflects the current transform.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Velmora::ScenePhysics {

struct ColliderGeometry {
    enum class Kind : uint8_t { Box, Sphere, Capsule };

    Kind Type = Kind::Sphere;
    float3 Position{0.0f};                  // the shape's centre, world space
    quaternion Rotation = Math::Identity();  // the object's world rotation
    float3 HalfExtents{0.0f};               // Box: half its size along its local axes
    float Radius = 0.0f;                    // Sphere, Capsule
    float HalfSegment = 0.0f;               // Capsule: half the distance between its end spheres' centres
    int Axis = 1;                           // Capsule: the local axis of its length (0 X, 1 Y, 2 Z)

    // The point of the shape (surface or inside) nearest to `point`; `point` itself when inside.
    float3 ClosestPoint(const float3& point) const;
    // Sizes a capsule of `height` end to end along `axis`: the scale along the axis scales the
    // height, the larger of the other two the radius; a height below two radii is a sphere.
    void SetCapsule(const float3& scale, int axis, float radius, float height);
};

}  // namespace Velmora::ScenePhysics
