// A collider placed in the world for one step: its shape in world units and world directions, and
// the exact overlap test between two of them.
//
// Spheres and capsules are both kept as a segment swept by a radius (a sphere's segment has no
// length), so three tests cover the six pairs of shapes: segment to segment, segment to box and
// box to box. Shapes that only touch overlap.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/PhysicsCollider.h"

namespace Velmora::Physics {

struct PlacedShape {
    float3 Center{0.0f};
    // Sphere and capsule: from Center to one end of the inner segment (zero for a sphere).
    float3 HalfSegment{0.0f};
    float Radius = 0.0f;
    // Box: the world directions of its X, Y and Z (unit columns) and its half sizes along them.
    glm::mat3 Axes{1.0f};
    float3 HalfExtents{0.0f};
    bool IsBox = false;

    // Places the collider with a world pose (a LocalTransform read as world space). The scale's
    // sign is dropped: a uniform scale cannot mirror a shape that is symmetric anyway. A negative
    // size or an unknown Shape value places it nowhere (its bounds are not finite), so it overlaps
    // nothing rather than something its inside-out bounds happen to enclose.
    static PlacedShape Place(const PhysicsCollider& collider, const Ecs::LocalTransform& worldPose);

    Aabb Bounds() const;
};

bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b);

}  // namespace Velmora::Physics
