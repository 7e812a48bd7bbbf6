#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/render/Png.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

namespace {

using namespace Velmora;

Render::Image2D Picture() {
    Render::Image2D image;
    image.Width = 3;
    image.Height = 2;
    for (uint8_t i = 0; i < 6; ++i) image.Pixels.insert(image.Pixels.end(), {uint8_t(i * 40), uint8_t(255 - i), 7, 255});
    return image;
}

// The error text of writing the picture to `path`, or "" when it was written.
std::string WriteError(const std::filesystem::path& path) {
    try {
        Render::WritePng(Picture(), path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(PngWriter, WritesThePixelsAsGiven) {
    Tests::Prefs::TemporaryDirectory folder;
    const std::filesystem::path path = folder.Path() / "picture.png";
    ASSERT_EQ(WriteError(path), "");
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    const Render::Image2D expected = Picture();
    ASSERT_EQ(rgba->w, expected.Width);
    ASSERT_EQ(rgba->h, expected.Height);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w * 4; ++x) EXPECT_EQ(row[x], expected.Pixels[size_t(y * rgba->w * 4 + x)]) << y << " " << x;
    }
    SDL_FreeSurface(rgba);
}

// Every way a write can fail is reported with the file and the system's own reason; a full disk
// fails only once the bytes are written, which the file stream of the image library never told.
TEST(PngWriter, AFailedWriteNamesTheFileAndTheSystemsReason) {
    if (!std::filesystem::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here to stand for a full disk";
    Tests::Prefs::TemporaryDirectory folder;
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {folder.Path() / "missing" / "picture.png", "No such file or directory"},
        {folder.Path(), "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WriteError(c.path), "cannot write '" + c.path.string() + "': " + c.reason);
    }
}

}  // namespace
