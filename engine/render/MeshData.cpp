/*
 * Builds the vertices and triangle indices of one primitive shape around the origin. Build picks a
 * builder, which appends vertices first and then joins them by index through AddQuad and
 * AddTriangle. Those two read the stored normals to settle the winding, so a vertex must be in the
 * mesh, with its normal pointing outwards, before a face names it. Where two surfaces meet at a
 * hard edge, each has its own vertices, since a vertex carries a single normal.
 */
#include "engine/render/MeshData.h"

#include <cmath>
#include <numbers>

namespace Velmora::Render {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Enough segments that spheres read as round from the fight camera's distance while ten
// thousand of them still draw quickly.
constexpr int Slices = 16;
constexpr int Stacks = 10;

void AddVertex(MeshData& mesh, const float3& position, const float3& normal) {
    mesh.Positions.push_back(position);
    mesh.Normals.push_back(normal);
}

// Two triangles a-b-c, a-c-d, wound outwards whichever way the corners were listed.
void AddQuad(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    const float3 outward = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c] + mesh.Normals[d];
    // Only a, b and c give the facing, so they must not lie on one line: the cross product would
    // then be zero or rounding noise, and the test below would mean nothing.
    const float3 face = glm::cross(mesh.Positions[b] - mesh.Positions[a], mesh.Positions[c] - mesh.Positions[a]);
    // Swapping b and d turns both triangles over and keeps the diagonal: a-b-c, a-c-d becomes
    // a-d-c, a-c-b.
    if (glm::dot(face, outward) < 0) std::swap(b, d);
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c, a, c, d});
}

void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const float3 outward = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c];
    const float3 face = glm::cross(mesh.Positions[b] - mesh.Positions[a], mesh.Positions[c] - mesh.Positions[a]);
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

MeshData Box() {
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            float3 n(0.0f);
            n[axis] = side;
            // The two axes that span the face: for axis 1 they are 2 and 0. Each face gets four
            // vertices of its own, 24 in all.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const uint32_t first = uint32_t(mesh.Positions.size());
            for (auto [du, dv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                float3 p = n * 0.5f;
                p[u] = 0.5f * float(du);
                p[v] = 0.5f * float(dv);
                AddVertex(mesh, p, n);
            }
            AddQuad(mesh, first, first + 1, first + 2, first + 3);
        }
    }
    return mesh;
}

// Rings of latitude from the bottom pole to the top; `stretch` moves each hemisphere apart along
// Y, which turns the sphere into a capsule whose middle ring is doubled.
MeshData Rounded(float stretch) {
    MeshData mesh;
    const int rings = stretch > 0 ? Stacks + 1 : Stacks;
    for (int ring = 0; ring <= rings; ++ring) {
        // The capsule repeats the equator: once for the lower half, once for the upper.
        const int stack = stretch > 0 && ring > Stacks / 2 ? ring - 1 : ring;
        const float lat = -Pi / 2 + Pi * float(stack) / float(Stacks);
        // With stretch 0.5, ring 5 is the equator at y -0.5 and ring 6 the same equator at y 0.5;
        // the band between them is the straight side. The poles land at -1 and 1, the height of 2
        // that UnitExtents gives.
        const float shift = stretch > 0 ? (ring > Stacks / 2 ? stretch : -stretch) : 0.0f;
        // The last column repeats the first one's positions, so slice + 1 below needs no
        // wrap-around.
        for (int slice = 0; slice <= Slices; ++slice) {
            const float lon = 2 * Pi * float(slice) / float(Slices);
            const float3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            AddVertex(mesh, n * 0.5f + float3(0, shift, 0), n);
        }
    }
    const uint32_t row = Slices + 1;
    for (int ring = 0; ring < rings; ++ring) {
        for (uint32_t slice = 0; slice < uint32_t(Slices); ++slice) {
            // Corners a and b lie on the lower ring, d and c above them. In the first band a and b
            // meet at the pole, in the last c and d do.
            const uint32_t a = uint32_t(ring) * row + slice, b = a + 1, c = a + row + 1, d = a + row;
            // Rings at the poles collapse to a point: one triangle each there.
            if (ring == 0) AddTriangle(mesh, a, c, d);
            else if (ring == rings - 1) AddTriangle(mesh, a, b, c);
            else AddQuad(mesh, a, b, c, d);
        }
    }
    return mesh;
}

MeshData Cylinder() {
    MeshData mesh;
    for (int slice = 0; slice <= Slices; ++slice) {
        const float lon = 2 * Pi * float(slice) / float(Slices);
        const float3 n(std::cos(lon), 0, std::sin(lon));
        AddVertex(mesh, n * 0.5f + float3(0, -0.5f, 0), n);
        AddVertex(mesh, n * 0.5f + float3(0, 0.5f, 0), n);
    }
    // Bottom vertices have even indices and top ones odd, so slice 0 joins 0, 2, 3, 1.
    for (uint32_t slice = 0; slice < uint32_t(Slices); ++slice) AddQuad(mesh, 2 * slice, 2 * slice + 2, 2 * slice + 3, 2 * slice + 1);
    for (float side : {-1.0f, 1.0f}) {
        const float3 n(0, side, 0);
        const uint32_t centre = uint32_t(mesh.Positions.size());
        AddVertex(mesh, n * 0.5f, n);
        for (int slice = 0; slice <= Slices; ++slice) {
            const float lon = 2 * Pi * float(slice) / float(Slices);
            AddVertex(mesh, float3(std::cos(lon) * 0.5f, side * 0.5f, std::sin(lon) * 0.5f), n);
        }
        // Both caps list their rim in the same direction; AddTriangle turns over the one that
        // would face inwards.
        for (uint32_t slice = 0; slice < uint32_t(Slices); ++slice) AddTriangle(mesh, centre, centre + 1 + slice, centre + 2 + slice);
    }
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    const float3 up(0, 1, 0);
    AddVertex(mesh, {-0.5f, 0, -0.5f}, up);
    AddVertex(mesh, {0.5f, 0, -0.5f}, up);
    AddVertex(mesh, {0.5f, 0, 0.5f}, up);
    AddVertex(mesh, {-0.5f, 0, 0.5f}, up);
    // In this order the cross product points down, against the normals, so AddQuad swaps two
    // corners and the plane faces up.
    AddQuad(mesh, 0, 1, 2, 3);
    return mesh;
}

}  // namespace

MeshData MeshData::Build(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box: return Box();
        case MeshShape::Sphere: return Rounded(0.0f);
        case MeshShape::Capsule: return Rounded(0.5f);
        case MeshShape::Cylinder: return Cylinder();
        case MeshShape::Plane: return Plane();
    }
    // Reached only by a value outside the enumeration, which gets a box.
    return Box();
}

}  // namespace Velmora::Render
