#include <gtest/gtest.h>

#include <memory>

#include "engine/ecs/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/OffscreenRenderer.h"
#include "game/app/FrameDrawer.h"

namespace Velmora::Tests {
namespace {

using RenderSupport::PixelAt;

class FrameDrawerTest : public RenderSupport::OffscreenSuite {
protected:
    // A canvas at one unit per pixel with a red square, 20 pixels wide, in the top-left corner.
    void AddRedSquare() {
        Scenes::SceneObject& canvasObject = runtime.CreateObject(scene, "Canvas");
        auto& canvas = canvasObject.AddComponent<Ui::Canvas>();
        canvas.ReferenceResolution = {float(Width), float(Height)};
        canvasObject.AddComponent<Ui::RectTransform>();
        Scenes::SceneObject& square = runtime.CreateObject(scene, "Square", &canvasObject);
        auto& rect = square.AddComponent<Ui::RectTransform>();
        rect.AnchorMin = rect.AnchorMax = {0, 1};
        rect.Pivot = {0, 1};
        rect.SizeDelta = {20, 20};
        square.AddComponent<Ui::Image>().SetColor({1, 0, 0, 1});
        runtime.Activate(canvasObject);
    }

    // A label of `content` in a box of the canvas, at a font size no other test uses, so its glyph
    // atlas starts empty.
    void AddLabel(Scenes::SceneObject& canvas, const std::string& content, float2 at, float2 size) {
        Scenes::SceneObject& object = runtime.CreateObject(scene, "Label", &canvas);
        auto& rect = object.AddComponent<Ui::RectTransform>();
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = {0, 1};
        rect.AnchoredPosition = {at.x, -at.y};
        rect.SizeDelta = size;
        auto& text = object.AddComponent<Ui::Text>();
        text.Content = content;
        text.FontSize = 43;
        text.Wrap = false;
    }

    void PressMouse(float2 at, bool pressed) {
        input.GetMouse().SetPosition(at);
        input.GetMouse().SetButton(Input::MouseButton::Left, pressed);
        input.Update();
    }

    Render::Image2D DrawFrame() {
        if (!drawer) drawer = std::make_unique<FrameDrawer>(renderer(), world.EntityManager(), runtime);
        drawer->Draw({}, &input.Joystick());
        return renderer().ReadPixels();
    }

    Ecs::World world;
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Frame");
    Input::InputSystem input;
    std::unique_ptr<FrameDrawer> drawer;  // made once the suite knows it has a renderer
};

bool Bright(const std::array<int, 4>& pixel) { return pixel[0] > 100 && pixel[1] > 100 && pixel[2] > 100; }

TEST_F(FrameDrawerTest, TheInterfaceIsDrawnOverTheSceneAndTheJoystickOnlyWhileHeld) {
    AddRedSquare();
    input.SetScreenSize({float(Width), float(Height)});
    const float2 base{80, 90};  // in the lower half, where a press takes the joystick

    Render::Image2D frame = DrawFrame();
    EXPECT_EQ(PixelAt(frame, 5, 5), (std::array<int, 4>{255, 0, 0, 255})) << "the canvas square";
    EXPECT_FALSE(Bright(PixelAt(frame, int(base.x), int(base.y)))) << "no joystick before a press";

    PressMouse(base, true);
    frame = DrawFrame();
    EXPECT_TRUE(Bright(PixelAt(frame, int(base.x), int(base.y)))) << "the knob sits on the press";

    PressMouse(base, false);
    frame = DrawFrame();
    EXPECT_FALSE(Bright(PixelAt(frame, int(base.x), int(base.y)))) << "hidden again after the release";
}

// A script that shakes the camera itself, without a shake listener, owns ShakeOffset: drawing
// must show its shake and leave the field alone.
TEST_F(FrameDrawerTest, AShakeOffsetSetByAScriptMovesTheViewAndIsKept) {
    Scenes::SceneObject& box = runtime.CreateObject(scene, "Box");
    box.GetTransform().LocalPosition = {0, 0, 5};
    box.AddComponent<Render::MeshRenderer>().Color = {1, 0, 0, 1};
    runtime.Activate(box);
    Scenes::SceneObject& eye = runtime.CreateObject(scene, "Main Camera");
    auto& camera = eye.AddComponent<Render::Camera>();
    camera.BackgroundColor = {0, 0, 0, 1};
    runtime.Activate(eye);
    ASSERT_EQ(Render::Camera::Main(), &camera);

    const auto red = [](const std::array<int, 4>& pixel) { return pixel[0] > pixel[1] + 60 && pixel[0] > pixel[2] + 60; };
    EXPECT_TRUE(red(PixelAt(DrawFrame(), Width / 2, Height / 2))) << "the box straight ahead";

    camera.ShakeOffset = {2, 0, 0};
    const Render::CameraView shaken = camera.View({float(Width), float(Height)});
    const float3 boxOnScreen = *shaken.WorldToScreen({0, 0, 5});
    const Render::Image2D frame = DrawFrame();
    EXPECT_EQ(camera.ShakeOffset, float3(2, 0, 0));
    EXPECT_FALSE(red(PixelAt(frame, Width / 2, Height / 2))) << "the view moved with the shake";
    EXPECT_TRUE(red(PixelAt(frame, int(boxOnScreen.x), int(boxOnScreen.y))));
}

TEST_F(FrameDrawerTest, AFrameWhoseLabelsGrowTheGlyphAtlasLooksLikeTheNextOne) {
    Scenes::SceneObject& canvasObject = runtime.CreateObject(scene, "Canvas");
    canvasObject.AddComponent<Ui::Canvas>().ReferenceResolution = {float(Width), float(Height)};
    canvasObject.AddComponent<Ui::RectTransform>();
    AddLabel(canvasObject, "Hi", {4, 4}, {100, 60});
    // Hundreds of glyphs of the same face and size, below the window: they are laid out after
    // the first label and outgrow the atlas's first size.
    std::string many;
    for (char32_t code = 0x100; code < 0x250; ++code) {
        many += char(0xC0 | (code >> 6));
        many += char(0x80 | (code & 0x3F));
    }
    AddLabel(canvasObject, many, {0, float(Height) + 50}, {40000, 60});
    runtime.Activate(canvasObject);

    const Render::Image2D first = DrawFrame();
    const Render::Image2D second = DrawFrame();
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 104; ++x) differing += PixelAt(first, x, y) != PixelAt(second, x, y);
    EXPECT_EQ(differing, 0) << "the first label drawn from the atlas as it was before it grew";
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 104; ++x) lit += Bright(PixelAt(second, x, y));
    EXPECT_GT(lit, 20) << "the label is drawn at all";
}

}  // namespace
}  // namespace Velmora::Tests
