/*
 * Checks how a camera view maps world points to window pixels and back, and the depth range of its
 * projection. A table drives the parameterised test: each row pairs a view and a world point with
 * the pixel and depth expected, or with nothing, and the same point then checks the ray cast back
 * through that pixel. Pixel rows count downwards from the top, while world Y points up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/gtx/norm.hpp>

#include "engine/render/CameraView.h"

namespace {

using namespace Velmora;
using Render::CameraView;

// A 200 x 100 window seen with a 90-degree vertical field: at depth d the screen's top edge is
// d up and its right edge 2d to the right.
CameraView Wide() {
    CameraView view;
    view.FieldOfView = 90.0f;
    view.Viewport = {200.0f, 100.0f};
    return view;
}

CameraView Turned(const quaternion& rotation, const float3& position = float3(0.0f)) {
    CameraView view = Wide();
    view.Rotation = rotation;
    view.Position = position;
    return view;
}

struct ScreenCase {
    std::string name;
    CameraView view;
    float3 world;
    std::optional<float3> screen;  // pixels and depth
};

class CameraViewProjection : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraViewProjection, PlacesWorldPointsInWindowPixelsAndCastsRaysBackThroughThem) {
    const ScreenCase& c = GetParam();
    const std::optional<float3> screen = c.view.WorldToScreen(c.world);
    // Comparing presence first, as a fatal check, keeps the lines below from dereferencing an
    // empty optional. A case without a pixel ends after it, having nothing to cast a ray through.
    ASSERT_EQ(screen.has_value(), c.screen.has_value());
    if (!screen) return;
    EXPECT_NEAR(screen->x, c.screen->x, 1e-3f);
    EXPECT_NEAR(screen->y, c.screen->y, 1e-3f);
    EXPECT_NEAR(screen->z, c.screen->z, 1e-3f);

    const Render::Ray ray = c.view.ScreenToRay(float2(*screen));
    EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
    // Because the direction has unit length, this dot product is the distance along the ray to the
    // place nearest the point.
    const float along = glm::dot(c.world - ray.Origin, ray.Direction);
    EXPECT_GT(along, 0.0f) << "the ray runs away from the point";
    EXPECT_LT(glm::distance(ray.Origin + ray.Direction * along, c.world), 1e-3f);
}

const quaternion QuarterTurnRight = glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0));
const quaternion LookDown = glm::angleAxis(glm::radians(90.0f), float3(1, 0, 0));

// At depth 10 the view reaches 20 to each side and 10 up and down, so x = 10 lands halfway to the
// right edge, 100 + 50 = 150, and y = 10 on row 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraViewProjection,
    ::testing::Values(
        ScreenCase{"AheadIsTheCentre", Wide(), {0, 0, 10}, float3(100, 50, 10)},
        ScreenCase{"PlusXIsRight", Wide(), {10, 0, 10}, float3(150, 50, 10)},
        ScreenCase{"PlusYIsUp", Wide(), {0, 10, 10}, float3(100, 0, 10)},
        ScreenCase{"LowerLeftCorner", Wide(), {-20, -10, 10}, float3(0, 100, 10)},
        ScreenCase{"BehindIsNowhere", Wide(), {0, 0, -1}, std::nullopt},
        ScreenCase{"TheEyeItselfIsNowhere", Wide(), {0, 0, 0}, std::nullopt},
        // Turned a quarter to the right the eye looks along +X, and +Z is on its left.
        ScreenCase{"TurnedRightLooksAlongX", Turned(QuarterTurnRight), {5, 0, 0}, float3(100, 50, 5)},
        ScreenCase{"TurnedRightHasZOnTheLeft", Turned(QuarterTurnRight), {5, 0, 5}, float3(50, 50, 5)},
        // Pitched down from above, world +Z is the top of the screen.
        ScreenCase{"LookingDownHasForwardUp", Turned(LookDown, {0, 10, 0}), {0, 0, 5}, float3(100, 25, 10)},
        ScreenCase{"Moved", Turned(Math::Identity(), {3, 1, -2}), {3, 1, 8}, float3(100, 50, 10)}),
    [](const auto& info) { return info.param.name; });

TEST(CameraView, ProjectionKeepsDepthOrderAndMapsNearAndFarToTheClipRange) {
    CameraView view = Wide();
    view.NearClip = 0.5f;
    view.FarClip = 50.0f;
    // The view is unturned at the origin, so z is the depth itself. The result is not linear: with
    // these clip distances depth 2 gives about 0.515 and depth 3 about 0.684.
    auto depth = [&](float z) {
        const float4 clip = view.ViewProjection() * float4(0, 0, z, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depth(0.5f), -1.0f, 1e-5f);
    EXPECT_NEAR(depth(50.0f), 1.0f, 1e-4f);
    EXPECT_LT(depth(2.0f), depth(3.0f));
    EXPECT_FLOAT_EQ(view.Aspect(), 2.0f);
}

}  // namespace
