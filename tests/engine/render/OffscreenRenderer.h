// A small hidden OpenGL renderer for tests, made once per suite on SDL's offscreen driver; a
// suite skips its tests where no context can be made.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlRenderer.h"

namespace Velmora::Tests::RenderSupport {

inline std::unique_ptr<Render::Renderer> MakeOffscreenRenderer(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Render::WindowSettings settings;
    settings.Width = width;
    settings.Height = height;
    settings.Hidden = true;
    return Render::CreateRenderer(settings);
}

class OffscreenSuite : public ::testing::Test {
protected:
    static constexpr int Width = 160;
    static constexpr int Height = 120;

    static void SetUpTestSuite() { Shared() = MakeOffscreenRenderer(Width, Height); }
    static void TearDownTestSuite() { Shared().reset(); }
    void SetUp() override {
        if (!Shared() || !Shared()->Draws()) GTEST_SKIP() << "no OpenGL context here";
    }

    static std::unique_ptr<Render::Renderer>& Shared() {
        static std::unique_ptr<Render::Renderer> renderer;
        return renderer;
    }
    Render::Renderer& renderer() { return *Shared(); }
    Render::GlRenderer& gl() { return static_cast<Render::GlRenderer&>(*Shared()); }

    // Straight ahead down +Z from the origin, 60 degrees high.
    Render::CameraView Ahead() {
        Render::CameraView view;
        view.Viewport = renderer().ViewportSize();
        return view;
    }
};

inline std::array<int, 4> PixelAt(const Render::Image2D& image, int x, int y) {
    const size_t at = (size_t(y) * size_t(image.Width) + size_t(x)) * 4;
    return {image.Pixels[at], image.Pixels[at + 1], image.Pixels[at + 2], image.Pixels[at + 3]};
}

}  // namespace Velmora::Tests::RenderSupport
