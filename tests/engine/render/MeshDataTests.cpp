/*
 * Builds the mesh of each shape and checks its geometry, then checks how a wanted size becomes a
 * scale of that mesh. The two belong together: a scale gives the right size only if the mesh
 * really has the extents that UnitExtents states and is centred on the origin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/MeshData.h"

namespace {

using namespace Velmora;
using Render::MeshData;
using Render::MeshShape;

// Listed by hand, so a new shape is tested only once it is added here.
const MeshShape AllShapes[] = {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule, MeshShape::Cylinder, MeshShape::Plane};

TEST(MeshData, EveryShapeIsClosedOverItsExtentsWithUnitNormalsAndOutwardTriangles) {
    for (const MeshShape shape : AllShapes) {
        SCOPED_TRACE("shape " + std::to_string(int(shape)));
        const MeshData mesh = MeshData::Build(shape);
        ASSERT_FALSE(mesh.Positions.empty());
        ASSERT_EQ(mesh.Positions.size(), mesh.Normals.size());
        ASSERT_EQ(mesh.Indices.size() % 3, 0u);
        ASSERT_FALSE(mesh.Indices.empty());

        // Starts inside out, so the first vertex replaces both bounds.
        float3 low(1e9f), high(-1e9f);
        for (size_t i = 0; i < mesh.Positions.size(); ++i) {
            EXPECT_NEAR(glm::length(mesh.Normals[i]), 1.0f, 1e-5f) << "normal " << i;
            low = glm::min(low, mesh.Positions[i]);
            high = glm::max(high, mesh.Positions[i]);
        }
        const float3 extents = Render::UnitExtents(shape);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], extents[axis], 1e-5f) << "axis " << axis;
            EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-5f) << "centred on axis " << axis;
        }

        // The renderer culls by winding, so a triangle wound inwards would vanish.
        for (size_t t = 0; t < mesh.Indices.size(); t += 3) {
            const uint32_t a = mesh.Indices[t], b = mesh.Indices[t + 1], c = mesh.Indices[t + 2];
            // Fatal, because the next lines index positions and normals with these values.
            ASSERT_LT(std::max({a, b, c}), mesh.Positions.size());
            // The cross product points to the side from which the corners run outwards: corners
            // (0,0,0), (0,0,1), (1,0,0) give +Y, and swapping the last two gives -Y.
            const float3 face = glm::cross(mesh.Positions[b] - mesh.Positions[a], mesh.Positions[c] - mesh.Positions[a]);
            // A triangle with two corners in one place has no area and so no side to face.
            if (glm::length(face) < 1e-7f) continue;
            EXPECT_GT(glm::dot(face, mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c]), 0.0f) << "triangle " << t / 3;
        }
    }
}

TEST(MeshData, SizesTurnIntoScalesOfTheUnitMesh) {
    EXPECT_EQ(Render::ScaleFor(MeshShape::Box, {2, 3, 4}), float3(2, 3, 4));
    // The unit capsule is 2 high, so a height of 1 becomes a scale of 0.5.
    EXPECT_EQ(Render::ScaleFor(MeshShape::Capsule, {0.5f, 1.0f, 0.5f}), float3(0.5f, 0.5f, 0.5f));
    // The flat plane ignores a zero height rather than squashing its normals to nothing.
    EXPECT_EQ(Render::ScaleFor(MeshShape::Plane, {10, 0, 6}), float3(10, 1, 6));
}

}  // namespace
