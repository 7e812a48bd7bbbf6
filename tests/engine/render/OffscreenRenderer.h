// A small hidden OpenGL renderer for tests, made once per suite on SDL's offscreen driver; a
// suite skips its tests where no context can be made.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlRenderer.h"

namespace Velmora::Tests::RenderSupport {

// Mesa unloads its driver when the last context goes, and a few allocations the driver still
// held become unreachable then: the leak checker of the sanitizer build would blame whichever
// test drew last. Once loaded, the GL drivers stay for the rest of the test process.
inline void KeepGlDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos) static_cast<std::vector<std::string>*>(found)->push_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

inline std::unique_ptr<Render::Renderer> MakeOffscreenRenderer(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Render::WindowSettings settings;
    settings.Width = width;
    settings.Height = height;
    settings.Hidden = true;
    std::unique_ptr<Render::Renderer> renderer = Render::CreateRenderer(settings);
    KeepGlDriversLoaded();
    return renderer;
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
