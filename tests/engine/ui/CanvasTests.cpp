#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;

TEST(UiCanvas, TheCanvasScalesToTheWindowByTheMatchRule) {
    struct Case {
        float2 window;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 0, 1},
        {{960, 540}, 0, 0.5f},      // a small window halves everything
        {{3840, 2160}, 1, 2},       // a large one doubles it
        {{1920, 540}, 0, 1},        // matching width keeps the width in view
        {{1920, 540}, 1, 0.5f},     // matching height the height
        {{3840, 1080}, 0.5f, std::sqrt(2.0f)},  // half way, in the logarithm
        {{640, 1136}, 0.5f, std::sqrt((640.0f / 1920) * (1136.0f / 1080))},
    };
    Tests::UiTestScene ui;
    Canvas& canvas = ui.canvas;
    canvas.ReferenceResolution = {1920, 1080};
    for (const Case& c : cases) {
        canvas.MatchWidthOrHeight = c.match;
        canvas.SetScreenSize(c.window);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f) << c.window.x << "x" << c.window.y << " match " << c.match;
        EXPECT_NEAR(canvas.Size().x, c.window.x / c.scale, 1e-2f);
        EXPECT_NEAR(canvas.Size().y, c.window.y / c.scale, 1e-2f);
    }
}

TEST(UiCanvas, RectanglesFollowAnchorsPivotAndScaleInCanvasUnitsAndWindowPixels) {
    Tests::UiTestScene ui;
    ui.canvas.ReferenceResolution = {800, 600};
    ui.canvas.SetScreenSize({400, 300});  // half scale: one unit is half a pixel

    // A bar stretched along the top with 10 units of margin, 50 high.
    auto& bar = ui.Element("Bar", nullptr, {}, false);
    auto& barRect = *bar.GetComponent<RectTransform>();
    barRect.AnchorMin = {0, 1};
    barRect.AnchorMax = {1, 1};
    barRect.Pivot = {0.5f, 1};
    barRect.AnchoredPosition = {0, -10};
    barRect.SizeDelta = {-20, 50};
    EXPECT_EQ(barRect.CanvasRect().Min(), float2(10, 540));
    EXPECT_EQ(barRect.CanvasRect().Size(), float2(780, 50));
    const Render::Rect2D pixels = barRect.ScreenRect();
    EXPECT_EQ(float4(pixels.X, pixels.Y, pixels.Width, pixels.Height), float4(5, 5, 390, 25));

    // A centred 100 x 40 child, scaled by 2 about its pivot at its left edge.
    auto& icon = ui.Element("Icon", &bar, {}, false);
    auto& iconRect = *icon.GetComponent<RectTransform>();
    iconRect.AnchorMin = iconRect.AnchorMax = {0.5f, 0.5f};
    iconRect.SizeDelta = {100, 40};
    iconRect.Pivot = {0, 0.5f};
    EXPECT_EQ(iconRect.CanvasRect().Min(), float2(400, 545));
    iconRect.SetScale({2, 2});
    EXPECT_EQ(iconRect.CanvasRect().Min(), float2(400, 525));
    EXPECT_EQ(iconRect.CanvasRect().Size(), float2(200, 80));
    // Its children share the scale.
    auto& dot = ui.Element("Dot", &icon, {10, 10, 5, 5}, false);
    EXPECT_EQ(dot.GetComponent<RectTransform>()->CanvasRect().Min(), float2(420, 545));
    EXPECT_EQ(dot.GetComponent<RectTransform>()->CanvasRect().Size(), float2(10, 10));

    // Pixels inside map back to the element's own space.
    const float2 local = iconRect.ScreenToLocal({(400 + 20) * 0.5f, (600 - 545) * 0.5f});
    EXPECT_NEAR(local.x, 410, 1e-3f);
    EXPECT_NEAR(local.y, 10 + iconRect.LocalRect().Y, 1e-3f);
}

TEST(UiCanvas, SetAsLastSiblingDrawsTheElementOnTop) {
    Tests::UiTestScene ui;
    auto& a = ui.Element("A", nullptr, {0, 0, 100, 100});
    ui.Element("B", nullptr, {0, 0, 100, 100});
    EXPECT_EQ(ui.events.RaycastAll(Tests::UiTestScene::Pixel(50, 50)).front().Object->Name(), "B");
    a.GetComponent<RectTransform>()->SetAsLastSibling();
    EXPECT_EQ(ui.events.RaycastAll(Tests::UiTestScene::Pixel(50, 50)).front().Object->Name(), "A");
    EXPECT_EQ(a.Parent(), &ui.canvasObject);
}

}  // namespace
