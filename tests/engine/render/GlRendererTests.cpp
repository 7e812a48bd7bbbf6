/*
 * Draws small scenes through the OpenGL renderer and judges them by the pixels read back and by
 * the draw call count. Tests on the fixture share one renderer for the whole suite, so a cached
 * image or other state left by one test is still there for the next. Where pixels are wanted, a
 * frame runs through BeginFrame, the draw submissions, EndFrame, ReadPixels and then Present. The
 * last test stands outside the fixture and covers the renderer that is returned when OpenGL cannot
 * be had.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/ecs/BuiltinComponents.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"
#include "engine/render/EntityMeshGatherer.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/Png.h"
#include "engine/render/RenderMesh.h"
#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/engine/render/OffscreenRenderer.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Tests::RenderSupport;
using Render::MeshShape;

const float4 Black{0, 0, 0, 1};

// The base class makes the shared renderer and skips each test when it cannot draw, so the bodies
// below use renderer() and gl() without checking.
class GlRendering : public OffscreenSuite {
protected:
    Render::MeshInstance BoxAt(const float3& position, const float4& color, float size = 1.0f) {
        return {Math::TRS(position, Math::Identity(), size), color};
    }
};

// Red, green and blue dominate clearly, whatever the lighting does to the brightness.
bool Mostly(const std::array<int, 4>& pixel, int channel) {
    // The channel must lead both other colours by at least 60; alpha is not looked at. {200, 140,
    // 90} counts as mostly red, {200, 141, 90} does not.
    for (int other = 0; other < 3; ++other)
        if (other != channel && pixel[size_t(channel)] < pixel[size_t(other)] + 60) return false;
    return true;
}

TEST_F(GlRendering, ThousandsOfEntitiesOfThreeShapesCostThreeDrawCalls) {
    Ecs::EntityManager manager;
    const MeshShape shapes[] = {MeshShape::Box, MeshShape::Sphere, MeshShape::Capsule};
    for (int i = 0; i < 3000; ++i) {
        const Ecs::Entity e = manager.CreateEntity();
        // Lays the entities out as 60 columns, x from -30 to 29, and 50 rows, z from 40 to 89. The
        // shapes alternate with i % 3, which gives 1000 of each.
        manager.AddComponentData(
            e, Ecs::LocalToWorld{{}, Math::TRS(float3(float(i % 60) - 30, 0, 40.0f + float(i / 60)), Math::Identity(), 0.5f)});
        manager.AddComponentData(e, Render::RenderMesh{{}, shapes[i % 3], float4(1, 0.5f, 0, 1), float3(1.0f), float3(0.0f)});
    }
    // A template is never drawn.
    const Ecs::Entity templateEntity = manager.CreateEntity();
    // Apart from the tag it has the same two components as the drawn entities, so the tag alone
    // must keep it out of the count of 3000.
    manager.AddComponentData(templateEntity, Ecs::LocalToWorld{});
    manager.AddComponentData(templateEntity, Render::RenderMesh{});
    manager.AddComponentData(templateEntity, Ecs::TemplateTag{});

    Render::InstanceBatches batches;
    EXPECT_EQ(Render::EntityMeshGatherer(manager).Gather(batches), 3000u);
    EXPECT_EQ(batches.Of(MeshShape::Box).size(), 1000u);

    renderer().BeginFrame(Ahead(), Black);
    renderer().DrawMeshes(batches);
    renderer().DrawMeshes(MeshShape::Box, batches.Of(MeshShape::Box));  // a second submission joins the first
    renderer().EndFrame();
    EXPECT_EQ(renderer().DrawCalls(), 3);

    renderer().BeginFrame(Ahead(), Black);
    renderer().EndFrame();
    EXPECT_EQ(renderer().DrawCalls(), 0) << "submissions last one frame";
}

TEST_F(GlRendering, TheScreenshotShowsTheBoxesWhereTheyStandTheRightWayUp) {
    renderer().BeginFrame(Ahead(), Black);
    const Render::MeshInstance boxes[] = {BoxAt({0, 0, 5}, {1, 0, 0, 1}), BoxAt({0, 2.2f, 5}, {0, 1, 0, 1}),
                                          BoxAt({3.5f, 0, 5}, {0, 0, 1, 1})};
    renderer().DrawMeshes(MeshShape::Box, boxes);
    renderer().EndFrame();
    const Render::Image2D frame = renderer().ReadPixels();
    renderer().Present();
    ASSERT_EQ(frame.Width, Width);
    ASSERT_EQ(frame.Height, Height);

    Tests::Prefs::TemporaryDirectory folder;
    const std::string path = (folder.Path() / "frame.png").string();
    Render::WritePng(frame, path);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha on any machine, so
    // the loaded picture can be compared with the frame whatever format the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    Render::Image2D png;
    png.Width = rgba->w;
    png.Height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded, so rows are found by pitch while only the w * 4 bytes of
        // real pixels are copied.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        png.Pixels.insert(png.Pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);

    // The same checks run on the frame and on the file read back, so a flip in either shows. In a
    // view 60 degrees high the green box is centred near row 14 of 120; upside down it would be
    // near row 105.
    for (const Render::Image2D* image : std::array<const Render::Image2D*, 2>{&frame, &png}) {
        // Dereferencing without a check relies on the points being in front of the eye; here they
        // are all 5 ahead of it.
        const auto screen = [&](const float3& world) { return *Ahead().WorldToScreen(world); };
        const float3 centre = screen({0, 0, 5}), above = screen({0, 2.2f, 5}), right = screen({3.5f, 0, 5});
        EXPECT_TRUE(Mostly(PixelAt(*image, int(centre.x), int(centre.y)), 0)) << "red box in the middle";
        EXPECT_TRUE(Mostly(PixelAt(*image, int(above.x), int(above.y)), 1)) << "green box above it";
        EXPECT_TRUE(Mostly(PixelAt(*image, int(right.x), int(right.y)), 2)) << "blue box to its right";
        EXPECT_EQ(PixelAt(*image, 2, 2), (std::array<int, 4>{0, 0, 0, 255})) << "the clear colour around them";
    }
}

TEST_F(GlRendering, InterfaceQuadsCoverTheirPixelsOverTheSceneWithStraightAlpha) {
    Render::DrawList2D list;
    // A quad covers columns X to X + width - 1 and rows likewise: this one fills columns 20 to 49
    // and rows 10 to 49, so pixel 49, 49 is its last and column 50 is already outside.
    list.AddQuad({20, 10, 30, 40}, {0, 1, 0, 1});
    list.AddQuad({100, 60, 20, 20}, {1, 1, 1, 0.5f});
    // Clipped to its left half.
    list.AddQuad({60, 80, 20, 20}, {0, 0, 1, 1}, nullptr, {0, 0, 1, 1}, Render::Rect2D{60, 80, 10, 20});

    renderer().BeginFrame(Ahead(), Black);
    const Render::MeshInstance box = BoxAt({0, 0, 2}, {1, 0, 0, 1}, 3.0f);  // fills the view
    renderer().DrawMeshes(MeshShape::Box, {&box, 1});
    renderer().DrawInterface(list);
    renderer().EndFrame();
    const Render::Image2D frame = renderer().ReadPixels();
    renderer().Present();
    EXPECT_EQ(renderer().DrawCalls(), 3) << "the box, then a run of unclipped quads and a run of clipped ones";

    EXPECT_EQ(PixelAt(frame, 20, 10), (std::array<int, 4>{0, 255, 0, 255})) << "top-left corner pixel";
    EXPECT_EQ(PixelAt(frame, 49, 49), (std::array<int, 4>{0, 255, 0, 255})) << "bottom-right corner pixel";
    EXPECT_TRUE(Mostly(PixelAt(frame, 50, 30), 0)) << "just right of the quad";
    EXPECT_TRUE(Mostly(PixelAt(frame, 30, 50), 0)) << "just below the quad";

    // The red behind the half-transparent quad depends on the lighting, so it is sampled from a
    // bare part of the box instead of being written down. With a backdrop of 200 in one channel
    // the blend is (255 + 200) / 2 = 227, give or take 2 for rounding.
    const auto behind = PixelAt(frame, 5, 5);
    const auto half = PixelAt(frame, 110, 70);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(half[size_t(c)], (255 + behind[size_t(c)]) / 2, 2) << "channel " << c;

    // The quad spans columns 60 to 79 but its clip ends after column 69, so 65 is kept and 75
    // shows the box.
    EXPECT_EQ(PixelAt(frame, 65, 90), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_TRUE(Mostly(PixelAt(frame, 75, 90), 0)) << "clipped away";
}

// A clip rectangle keeps exactly the pixels whose centres it holds, as a quad of its size would
// cover, wherever a scaled canvas puts its edges between pixels.
TEST_F(GlRendering, ClipRectanglesBetweenPixelsKeepThePixelsWhoseCentresTheyHold) {
    struct Case {
        Render::Rect2D clip;
        int firstColumn, lastColumn, firstRow, lastRow;  // kept, inclusive
    };
    // Pixel x has its centre at x + 0.5. The first clip spans 60.7 to 70.7 across: centre 60.5 is
    // outside, 61.5 and 70.5 are inside, hence columns 61 to 70. Down it spans 30.2 to 50.2, which
    // keeps rows 30 to 49. The last one starts off the window, so its kept range begins at 0.
    for (const Case& c : {Case{{60.7f, 30.2f, 10.0f, 20.0f}, 61, 70, 30, 49}, Case{{60.2f, 30.7f, 10.6f, 9.6f}, 60, 70, 31, 39},
                          Case{{-3.4f, -2.6f, 10.0f, 10.0f}, 0, 6, 0, 6}}) {
        Render::DrawList2D list;
        list.AddQuad({0, 0, float(Width), float(Height)}, {0, 1, 0, 1}, nullptr, {0, 0, 1, 1}, c.clip);
        renderer().BeginFrame(Ahead(), Black);
        renderer().DrawInterface(list);
        renderer().EndFrame();
        const Render::Image2D frame = renderer().ReadPixels();
        renderer().Present();
        const std::string label = "clip at " + std::to_string(c.clip.X) + ", " + std::to_string(c.clip.Y);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const bool inside = x >= c.firstColumn && x <= c.lastColumn && y >= c.firstRow && y <= c.lastRow;
                if ((PixelAt(frame, x, y)[1] > 128) != inside) {
                    ADD_FAILURE() << label << ": pixel " << x << ", " << y << (inside ? " not kept" : " kept");
                    // Ends the outer loop as the break ends the inner one, so a wrong clip reports
                    // its first bad pixel and not thousands.
                    y = Height;
                    break;
                }
            }
    }
}

TEST_F(GlRendering, PicturesAreUploadedAgainWhenTheyChangeAndDroppedWhenUnused) {
    Render::Image2D picture;
    picture.Width = 2;
    picture.Height = 2;
    picture.Pixels.assign(16, 0);
    // Bytes 0 and 3 of each pixel are red and alpha, so this makes four opaque red pixels.
    for (int i = 0; i < 4; ++i) picture.Pixels[size_t(i) * 4] = 255, picture.Pixels[size_t(i) * 4 + 3] = 255;
    const auto draw = [&](const Render::Image2D* image) {
        Render::DrawList2D list;
        if (image) list.AddQuad({40, 40, 40, 40}, {1, 1, 1, 1}, image);
        renderer().BeginFrame(Ahead(), Black);
        renderer().DrawInterface(list);
        renderer().EndFrame();
        Render::Image2D frame = renderer().ReadPixels();
        renderer().Present();
        return frame;
    };
    // The renderer is shared with the other tests, so counts are compared with what it held at the
    // start.
    const int cachedBefore = gl().CachedImageCount();

    EXPECT_EQ(PixelAt(draw(&picture), 60, 60), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(gl().CachedImageCount(), cachedBefore + 1);

    // Turns the pixels blue behind the renderer's back. It goes by the picture's version, not its
    // bytes, so whoever edits pixels must call Touch before the next draw for the change to show.
    for (int i = 0; i < 4; ++i) picture.Pixels[size_t(i) * 4] = 0, picture.Pixels[size_t(i) * 4 + 2] = 255;
    EXPECT_EQ(PixelAt(draw(&picture), 60, 60), (std::array<int, 4>{255, 0, 0, 255})) << "unchanged Version: the old upload";
    picture.Touch();
    EXPECT_EQ(PixelAt(draw(&picture), 60, 60), (std::array<int, 4>{0, 0, 255, 255}));
    // The new upload takes the place of the old one, so the count does not grow.
    EXPECT_EQ(gl().CachedImageCount(), cachedBefore + 1);

    // Starting at 1, the loop draws EvictAfterFrames - 1 frames without the picture, one short of
    // the limit. The single draw after it reaches the limit exactly, which pins the boundary from
    // both sides.
    for (int frame = 1; frame < Render::GlRenderer::EvictAfterFrames; ++frame) draw(nullptr);
    EXPECT_EQ(gl().CachedImageCount(), cachedBefore + 1) << "kept while unused for fewer frames";
    draw(nullptr);
    EXPECT_EQ(gl().CachedImageCount(), cachedBefore) << "dropped once unused for EvictAfterFrames frames";

    Render::Image2D broken;
    broken.Width = 4;
    broken.Height = 4;
    // A 4 x 4 picture needs 4 * 4 * 4 = 64 bytes and this has 8. The renderer has to leave it out,
    // since uploading it by its stated size would read past the end of the pixels.
    broken.Pixels.assign(8, 255);
    Tests::LogCapture log;
    EXPECT_EQ(PixelAt(draw(&broken), 60, 60), (std::array<int, 4>{0, 0, 0, 255})) << "not drawn";
    // Drawing it a second time shows that the complaint is logged once and not on every frame.
    draw(&broken);
    EXPECT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_NE(log.Text().find("4x4"), std::string::npos) << log.Text();
}

TEST_F(GlRendering, BillboardsAndLinesAreOneDrawCallEach) {
    const Render::Billboard sparks[] = {{{0, 0, 5}, 1.0f, {1, 1, 0, 1}}, {{1, 0, 5}, 0.5f, {1, 0, 1, 1}}};
    const Render::Line3D lines[] = {{{-1, -1, 4}, {1, -1, 4}, {0, 1, 1, 1}}, {{-1, 1, 4}, {1, 1, 4}, {0, 1, 1, 1}}};
    renderer().BeginFrame(Ahead(), Black);
    renderer().DrawBillboards(sparks);
    renderer().DrawLines(lines);
    renderer().EndFrame();
    const Render::Image2D frame = renderer().ReadPixels();
    renderer().Present();
    EXPECT_EQ(renderer().DrawCalls(), 2);
    const float3 centre = *Ahead().WorldToScreen({0, 0, 5});
    const auto middle = PixelAt(frame, int(centre.x), int(centre.y));
    EXPECT_GT(middle[0], 200);
    EXPECT_GT(middle[1], 200);
    EXPECT_LT(middle[2], 60);
    // The middle of the first segment, which runs from x = -1 to 1 at this height and depth. Its
    // colour has no red and the background is black, so red must be exactly 0.
    const float3 onLine = *Ahead().WorldToScreen({0, -1, 4});
    const auto line = PixelAt(frame, int(onLine.x), int(onLine.y));
    EXPECT_EQ(line[0], 0);
    EXPECT_GT(line[1], 200);
    EXPECT_GT(line[2], 200);
}

// A size may be zero on one axis (the checks allow it): the face left standing is lit as a thin
// shape's would be, never black from a normal that scaled away.
TEST_F(GlRendering, AShapeFlatOnOneAxisIsLitLikeAThinOne) {
    struct Case {
        MeshShape shape;
        float3 size;
        float3 look;  // from the eye, which stands 5 back along it from the origin
    };
    for (const Case& c : {Case{MeshShape::Box, {2, 0, 2}, {0, -1, 0}}, Case{MeshShape::Cylinder, {2, 0, 2}, {0, -1, 0}},
                          Case{MeshShape::Box, {0, 2, 2}, {-1, 0, 0}}, Case{MeshShape::Sphere, {2, 2, 0}, {0, 0, 1}}}) {
        Render::CameraView view = Ahead();
        view.Position = -5.0f * c.look;
        // The up vector must not be parallel to the look direction, or no rotation is defined.
        // Looking down, look.y is -1, so +Z serves as up; the sideways and forward looks use +Y.
        view.Rotation = glm::quatLookAtLH(c.look, std::abs(c.look.y) > 0.5f ? float3(0, 0, 1) : float3(0, 1, 0));
        std::array<int, 4> seen[2];
        // Pass 0 draws the shape with its zero size and pass 1 with that axis raised to 0.01, so
        // seen[0] is the flat shape and seen[1] the thin one it is measured against.
        for (int thin = 0; thin < 2; ++thin) {
            float3 size = c.size;
            for (int axis = 0; axis < 3; ++axis)
                if (size[axis] == 0.0f && thin) size[axis] = 0.01f;
            const Render::MeshInstance shape{Render::PlaceUnitMesh(float4x4(1.0f), c.shape, size, float3(0.0f)), {1, 0, 0, 1}};
            renderer().BeginFrame(view, Black);
            renderer().DrawMeshes(c.shape, {&shape, 1});
            renderer().EndFrame();
            seen[thin] = PixelAt(renderer().ReadPixels(), Width / 2, Height / 2);
            renderer().Present();
        }
        const std::string label = "shape " + std::to_string(int(c.shape)) + " sized " + std::to_string(c.size.x) + " " +
                                  std::to_string(c.size.y) + " " + std::to_string(c.size.z);
        // The thin shape must be visibly red first; otherwise two equally black pixels would pass
        // the comparison below.
        EXPECT_TRUE(Mostly(seen[1], 0)) << label << " (thin)";
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(seen[0][size_t(channel)], seen[1][size_t(channel)], 8) << label << ", channel " << channel;
    }
}

// Each renderer has its own context; whichever was made last is current on the thread.
TEST_F(GlRendering, ARendererGoingAwayLeavesAnotherOneDrawing) {
    std::unique_ptr<Render::Renderer> first = MakeOffscreenRenderer(32, 32);
    std::unique_ptr<Render::Renderer> second = MakeOffscreenRenderer(32, 32);
    ASSERT_TRUE(first->Draws() && second->Draws());
    // The first renderer is destroyed while the second, made later, is the current one. Further
    // down the second goes after the suite's renderer has drawn, so both times the one leaving is
    // not the last one used.
    first.reset();

    const auto drawBox = [&](Render::Renderer& target) {
        Render::CameraView view;
        // The targets differ in size, 32 x 32 against the suite's 160 x 120, so the viewport has
        // to come from the target being drawn to.
        view.Viewport = target.ViewportSize();
        target.BeginFrame(view, Black);
        const Render::MeshInstance box = BoxAt({0, 0, 5}, {1, 0, 0, 1});
        target.DrawMeshes(MeshShape::Box, {&box, 1});
        target.EndFrame();
        Render::Image2D frame = target.ReadPixels();
        target.Present();
        return frame;
    };
    EXPECT_TRUE(Mostly(PixelAt(drawBox(*second), 16, 16), 0)) << "the box of the renderer still there";
    EXPECT_TRUE(Mostly(PixelAt(drawBox(renderer()), Width / 2, Height / 2), 0)) << "the suite's renderer draws on";
    second.reset();
    EXPECT_TRUE(Mostly(PixelAt(drawBox(renderer()), Width / 2, Height / 2), 0)) << "and on, once the other is gone";
}

TEST(RendererFallback, WithoutOpenGLTheRendererDrawsNothingAfterOneWarning) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The text is copied because setenv may invalidate what getenv returned. From here on the old
    // pointer is only tested for null, to tell a variable that was set from one that was not.
    const std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The pattern puts the level in front of the message, so the check below can see that the line
    // is a warning.
    Tests::LogCapture log("%l: %v");
    std::unique_ptr<Render::Renderer> renderer = Render::CreateRenderer({});
    // The environment is restored before the first assertion, since a fatal failure would leave
    // the function early and pass the dummy driver on to later tests.
    if (previous) setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");

    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->Draws());
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_TRUE(log.Lines()[0].starts_with("warning: no OpenGL")) << log.Text();

    // Callers need not ask Draws() first: a whole frame can be run on this renderer and costs no
    // draw calls. Only the picture is missing, so reading it gives no pixels and writing that as a
    // PNG throws.
    renderer->BeginFrame({}, Black);
    renderer->DrawInterface(Render::DrawList2D{});
    renderer->EndFrame();
    EXPECT_EQ(renderer->DrawCalls(), 0);
    EXPECT_TRUE(renderer->ReadPixels().Pixels.empty());
    EXPECT_THROW(Render::WritePng(renderer->ReadPixels(), "never.png"), std::runtime_error);
}

}  // namespace
