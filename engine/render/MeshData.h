// The triangles of one primitive shape, as the renderer uploads them once per shape. Triangles
// wind so that cross(b - a, c - a) points out of the surface, along the vertex normals.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshShape.h"

namespace Velmora::Render {

struct MeshData {
    std::vector<float3> Positions;
    std::vector<float3> Normals;  // unit length, one per position
    std::vector<uint32_t> Indices;

    static MeshData Build(MeshShape shape);
};

}  // namespace Velmora::Render
