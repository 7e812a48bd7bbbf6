// The collision shape of an entity, for the entity triggers: at every fixed step the broadphase
// reports each overlapping pair of colliders in which at least one is a trigger.
//
// The shape is given in the entity's own space. The broadphase places it with the entity's
// LocalTransform: Center and the box's axes turn with Rotation, and Center and every size are
// multiplied by Scale, the uniform scale, so a template scaled up keeps its proportions.
// Only the fields of the chosen Shape are read:
//   Sphere   Radius around Center
//   Box      HalfExtents along the entity's X, Y and Z around Center
//   Capsule  Radius, and Height from end to end along the entity's Y, centred on Center; a
//            Height below 2 * Radius reads as 2 * Radius, a sphere
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Physics {

// Stored in authoring data by name and value; the values must not change.
enum class ColliderShape : uint8_t {
    Sphere = 0,
    Box = 1,
    Capsule = 2,
};

struct PhysicsCollider : Ecs::IComponentData {
    ColliderShape Shape = ColliderShape::Sphere;
    // A trigger only reports overlaps; nothing in this engine pushes bodies apart.
    bool IsTrigger = false;
    float3 Center{0.0f};
    float Radius = 0.5f;
    float3 HalfExtents{0.5f};
    float Height = 2.0f;
};

}  // namespace Velmora::Physics
