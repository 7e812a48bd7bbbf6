// The primitive shapes every drawn thing is made of. Each shape's unit mesh is centred on the
// origin; UnitExtents gives its full size along each local axis, so a designer's size in world
// units turns into a scale of size / extents. The capsule is twice as tall as it is wide, so a
// capsule sized (d, 2d, d) keeps round ends.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Velmora::Render {

enum class MeshShape : uint8_t { Box, Sphere, Capsule, Cylinder, Plane };

inline constexpr int MeshShapeCount = 5;

inline float3 UnitExtents(MeshShape shape) {
    switch (shape) {
        case MeshShape::Capsule: return {1.0f, 2.0f, 1.0f};
        case MeshShape::Plane: return {1.0f, 0.0f, 1.0f};
        default: return {1.0f, 1.0f, 1.0f};
    }
}

// The scale that stretches the unit mesh to `size`; a flat axis of the unit mesh takes size as is.
inline float3 ScaleFor(MeshShape shape, const float3& size) {
    const float3 unit = UnitExtents(shape);
    return {unit.x > 0 ? size.x / unit.x : size.x, unit.y > 0 ? size.y / unit.y : (size.y > 0 ? size.y : 1.0f),
            unit.z > 0 ? size.z / unit.z : size.z};
}

}  // namespace Velmora::Render
