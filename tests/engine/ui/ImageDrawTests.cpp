/*
 * Calls the drawing code directly and checks the vertices, UVs, colours and indices it leaves in a
 * DrawList2D, so nothing has to be rendered. The fill tests pass one fixed box to Image::AddFill
 * and compare the corners, while the hierarchy test draws a small scene and picks elements out by
 * vertex offset, at four vertices to a quad. The offsets therefore depend on draw order and on
 * nothing else being drawn first. The last test reads the pixels of generated sprites instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;

std::vector<float2> Positions(const Render::DrawList2D& list) {
    std::vector<float2> out;
    for (const Render::Vertex2D& v : list.Vertices()) out.push_back(v.Position);
    return out;
}

// Twice the area the triangles cover.
float Area(const Render::DrawList2D& list) {
    // The cross product is twice a triangle's area, and dropping its sign makes winding
    // irrelevant. Overlapping triangles would count twice, so a fan that folded over itself would
    // come out too large.
    float twice = 0;
    const auto v = list.Vertices();
    const auto idx = list.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const float2 a = v[idx[i]].Position, b = v[idx[i + 1]].Position, c = v[idx[i + 2]].Position;
        twice += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return twice * 0.5f;
}

void ExpectNear(const std::vector<float2>& actual, const std::vector<float2>& expected) {
    // Stops the loop from indexing past the shorter list. A fatal assertion leaves only this
    // helper, and the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "vertex " << i;
    }
}

const Render::Rect2D box{100, 50, 200, 100};  // window pixels: x 100..300, y 50..150, centre (200, 100)

TEST(UiFills, LinearFillsCoverTheirShareFromTheOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Render::Rect2D quad;
        Render::Rect2D uv;
    };
    // A quarter of the 200 x 100 box is 50 wide or 25 high. Origin 1 of the horizontal fill starts
    // at 300 - 50 = 250, and origin 0 of the vertical one at 150 - 25 = 125, because window y
    // grows downwards. The UVs are cut by the same share, so the picture is cropped and not
    // squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {100, 50, 50, 100}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, {250, 50, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, 0, {100, 125, 200, 25}, {0, 0.75f, 1, 0.25f}},  // from the bottom
        {FillMethod::Vertical, 1, {100, 50, 200, 25}, {0, 0, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        Render::DrawList2D list;
        Image::AddFill(list, box, float4(1), nullptr, c.method, c.origin, true, 0.25f);
        const Render::Rect2D q = c.quad;
        ExpectNear(Positions(list), {{q.X, q.Y}, {q.X + q.Width, q.Y}, {q.X + q.Width, q.Y + q.Height}, {q.X, q.Y + q.Height}});
        // Vertices 0 and 2 are opposite corners of the quad, so these four numbers fix the whole
        // UV rectangle.
        EXPECT_NEAR(list.Vertices()[0].Uv.x, c.uv.X, 1e-6f);
        EXPECT_NEAR(list.Vertices()[0].Uv.y, c.uv.Y, 1e-6f);
        EXPECT_NEAR(list.Vertices()[2].Uv.x, c.uv.X + c.uv.Width, 1e-6f);
        EXPECT_NEAR(list.Vertices()[2].Uv.y, c.uv.Y + c.uv.Height, 1e-6f);
    }
}

TEST(UiFills, RadialFillsSweepFromTheirOriginThroughTheCorners) {
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        std::vector<float2> fan;  // centre first
    };
    // Corners lie at odd eighths and edge midpoints at even ones, although the box is not square.
    // The first eighth is the triangle (200, 100), (200, 50), (300, 50) with area 100 * 50 / 2 =
    // 2500, which is 20000 / 8.
    const Case cases[] = {
        // A quarter from the top, clockwise: up, the upper right corner, right.
        {2, true, 0.25f, {{200, 100}, {200, 50}, {300, 50}, {300, 100}}},
        // An eighth reaches the corner exactly.
        {2, true, 0.125f, {{200, 100}, {200, 50}, {300, 50}}},
        // Half from the bottom, anticlockwise: bottom, lower right corner, right, upper right, top.
        {0, false, 0.5f, {{200, 100}, {200, 150}, {300, 150}, {300, 50}, {200, 50}}},
        // Three eighths from the left, clockwise: the upper left corner, then on to the upper right.
        {3, true, 0.375f, {{200, 100}, {100, 100}, {100, 50}, {300, 50}}},
    };
    for (const Case& c : cases) {
        Render::DrawList2D list;
        Image::AddFill(list, box, float4(1), nullptr, FillMethod::Radial360, c.origin, c.clockwise, c.amount);
        SCOPED_TRACE(::testing::Message() << "origin " << c.origin << " amount " << c.amount);
        ExpectNear(Positions(list), c.fan);
        // At multiples of an eighth the fan covers that share of the rectangle.
        EXPECT_NEAR(Area(list), 200 * 100 * c.amount, 1e-2f);
    }
}

TEST(UiFills, EmptyAndFullFills) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        Render::DrawList2D none, all;
        Image::AddFill(none, box, float4(1), nullptr, method, 0, true, 0.0f);
        // An amount above 1 counts as full: 1.5 still covers 200 * 100 and does not spill over the
        // box.
        Image::AddFill(all, box, float4(1), nullptr, method, 0, true, 1.5f);
        EXPECT_TRUE(none.Indices().empty());
        EXPECT_NEAR(Area(all), 200 * 100, 1e-2f);
    }
}

TEST(UiDrawing, ElementsDrawInHierarchyOrderWithGroupAlphaMultiplied) {
    Tests::UiTestScene ui;
    auto& back = ui.Element("Back", nullptr, {0, 0, 800, 600});
    auto& panel = ui.Element("Panel", nullptr, {100, 100, 200, 200});
    auto& bar = ui.Element("Bar", &panel, {0, 0, 100, 20});
    auto& image = *bar.GetComponent<Image>();
    image.Color = {1, 0, 0, 0.8f};
    image.Type = ImageType::Filled;
    image.SetFillAmount(0.5f);
    panel.AddComponent<CanvasGroup>().Alpha = 0.5f;
    // The bar's group sits inside the panel's, so both apply to the bar: 0.8 * 0.5 * 0.5 = 0.2.
    bar.AddComponent<CanvasGroup>().Alpha = 0.5f;
    ui.Element("Hidden", &panel, {0, 0, 10, 10}).SetActive(false);

    Render::DrawList2D list = ui.Draw();
    ASSERT_EQ(list.Vertices().size(), 12u);  // back, panel, half of the bar; nothing hidden
    EXPECT_EQ(list.Vertices()[0].Position, float2(0, 0));
    // Element rectangles have y up and the list has y down. The panel's top edge is at 100 + 200 =
    // 300, which is 600 - 300 = 300 in the window; the bar's is at 100 + 20 = 120, giving 480.
    EXPECT_EQ(list.Vertices()[4].Position, float2(100, 300));
    EXPECT_EQ(list.Vertices()[4].Color.a, 0.5f);
    EXPECT_EQ(list.Vertices()[8].Position, float2(100, 480));
    EXPECT_EQ(list.Vertices()[9].Position, float2(150, 480));
    EXPECT_FLOAT_EQ(list.Vertices()[8].Color.a, 0.8f * 0.25f);
    EXPECT_EQ(list.Vertices()[8].Color.r, 1.0f);

    // A group at alpha 0 takes its whole subtree out of the list.
    panel.GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // Only the backdrop's quad is left, since it lies outside the panel.
    EXPECT_EQ(ui.Draw().Vertices().size(), 4u);
    (void)back;
}

TEST(UiSprites, GeneratedShapesAreWhiteWithTheShapeInAlpha) {
    // Pixels are stored row by row with four bytes each, and alpha is the fourth.
    auto alpha = [](const Render::Image2D& image, int x, int y) { return image.Pixels[(size_t(y) * size_t(image.Width) + size_t(x)) * 4 + 3]; };
    const auto circle = Sprites::Circle(32);
    EXPECT_EQ(alpha(*circle, 16, 16), 255);
    EXPECT_EQ(alpha(*circle, 0, 0), 0);
    // The corner is fully transparent yet still white, so a filter that mixes edge pixels with
    // their neighbours changes the alpha and does not darken the colour.
    EXPECT_EQ(circle->Pixels[0], 255);
    const auto ring = Sprites::Ring(32, 4);
    EXPECT_EQ(alpha(*ring, 16, 16), 0);   // hollow
    EXPECT_EQ(alpha(*ring, 1, 16), 255);  // on the band
    const auto rounded = Sprites::RoundedRectangle(40, 20, 8);
    EXPECT_EQ(alpha(*rounded, 0, 0), 0);  // cut corner
    EXPECT_EQ(alpha(*rounded, 20, 0), 255);
    EXPECT_EQ(alpha(*rounded, 0, 10), 255);
}

}  // namespace
