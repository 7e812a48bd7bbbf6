/*
 * Supplies pictures from two sources: shapes computed pixel by pixel and PNG files decoded through
 * SDL_image. Each shape is a signed distance function that FromDistance turns into alpha. For
 * files, Locate picks the path, first in the asset tree and then in the generated folder, and Load
 * decodes it once and shares the result from a static map.
 */
#include "engine/ui/Sprites.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

#include "engine/scene/AssetError.h"
#include "engine/scene/Assets.h"

#ifndef VELMORA_GENERATED_SPRITES_DIR
// Without a definition from the build the folder is empty, and Locate then searches only the asset
// tree unless a root is set.
#define VELMORA_GENERATED_SPRITES_DIR ""
#endif

namespace Velmora::Ui {

namespace {

std::filesystem::path& GeneratedOverride() {
    static std::filesystem::path root;
    return root;
}

// A white picture whose alpha is the coverage of a shape given by its signed distance (negative
// inside), sampled at pixel centres with one pixel of smoothing.
std::shared_ptr<const Render::Image2D> FromDistance(int width, int height, const std::function<float(float, float)>& distance) {
    auto image = std::make_shared<Render::Image2D>();
    image->Width = std::max(width, 1);
    image->Height = std::max(height, 1);
    // Every byte starts at 255 and the loop rewrites only the fourth of each pixel, the alpha, so
    // colour stays white even where the shape is transparent.
    image->Pixels.assign(size_t(image->Width) * size_t(image->Height) * 4, 255);
    for (int y = 0; y < image->Height; ++y)
        for (int x = 0; x < image->Width; ++x) {
            const float d = distance(float(x) + 0.5f, float(y) + 0.5f);
            // Alpha runs from full at d = -0.5 to none at d = 0.5; exactly on the edge it is 0.5,
            // stored as 128.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            image->Pixels[(size_t(y) * size_t(image->Width) + size_t(x)) * 4 + 3] = uint8_t(std::lround(coverage * 255.0f));
        }
    return image;
}

}  // namespace

std::shared_ptr<const Render::Image2D> Sprites::RoundedRectangle(int width, int height, float radius) {
    const float w = float(std::max(width, 1)), h = float(std::max(height, 1));
    // A larger radius would make the inner half-size negative, so it stops at half the shorter
    // side.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    return FromDistance(width, height, [=](float x, float y) {
        const float qx = std::abs(x - w * 0.5f) - (w * 0.5f - r);
        const float qy = std::abs(y - h * 0.5f) - (h * 0.5f - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

std::shared_ptr<const Render::Image2D> Sprites::Circle(int diameter) {
    const float c = float(std::max(diameter, 1)) * 0.5f;
    return FromDistance(diameter, diameter, [=](float x, float y) { return std::hypot(x - c, y - c) - c; });
}

// Distance to a band around the middle radius c - t / 2. With diameter 64 and thickness 8 that
// radius is 28, and the band covers 24 to 32, so the ring grows inwards from the picture's edge.
std::shared_ptr<const Render::Image2D> Sprites::Ring(int diameter, float thickness) {
    const float c = float(std::max(diameter, 1)) * 0.5f;
    const float t = std::clamp(thickness, 0.0f, c);
    return FromDistance(diameter, diameter, [=](float x, float y) {
        const float d = std::hypot(x - c, y - c);
        return std::abs(d - (c - t * 0.5f)) - t * 0.5f;
    });
}

// The first call builds all three shapes, whichever is asked for; None gives null.
std::shared_ptr<const Render::Image2D> Sprites::Standard(SpriteShape shape) {
    static const auto rounded = RoundedRectangle(64, 64, 16.0f);
    static const auto circle = Circle(64);
    static const auto ring = Ring(64, 8.0f);
    switch (shape) {
    case SpriteShape::RoundedRectangle: return rounded;
    case SpriteShape::Circle: return circle;
    case SpriteShape::Ring: return ring;
    case SpriteShape::None: break;
    }
    return nullptr;
}

std::filesystem::path Sprites::GeneratedRoot() {
    return GeneratedOverride().empty() ? std::filesystem::path(VELMORA_GENERATED_SPRITES_DIR) : GeneratedOverride();
}

void Sprites::SetGeneratedRoot(std::filesystem::path root) { GeneratedOverride() = std::move(root); }

// An AssetError from the tree only means trying the generated folder next; other exceptions reach
// the caller.
std::filesystem::path Sprites::Locate(const std::string& path) {
    try {
        return Scenes::Assets::Resolve("Sprites", path, ".png");
    } catch (const Scenes::AssetError&) {
    }
    if (GeneratedRoot().empty()) return {};
    try {
        return Scenes::Assets::ResolveIn(GeneratedRoot(), path, ".png");
    } catch (const Scenes::AssetError&) {
        return {};
    }
}

std::shared_ptr<const Render::Image2D> Sprites::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const Render::Image2D>> loaded;
    const std::filesystem::path file = Locate(path);
    if (file.empty()) throw Scenes::AssetError({}, "not found: " + path);
    // The key is the resolved file rather than the given path, so a changed generated root that
    // leads to another file gets its own entry. Failed loads are not stored and are tried again.
    const std::string key = file.string();
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;

    const std::string label = Scenes::Assets::Label("Sprites", path, ".png");
    SDL_Surface* surface = IMG_Load(key.c_str());
    if (!surface) throw Scenes::AssetError({.File = label}, std::string("not a readable picture: ") + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) throw Scenes::AssetError({.File = label}, std::string("cannot be converted to RGBA: ") + SDL_GetError());

    auto image = std::make_shared<Render::Image2D>();
    image->Width = rgba->w;
    image->Height = rgba->h;
    image->Pixels.resize(size_t(rgba->w) * size_t(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad rows, making pitch larger than width * 4, while Pixels
    // is tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image->Pixels[size_t(y) * size_t(rgba->w) * 4], static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    loaded.emplace(key, image);
    return image;
}

}  // namespace Velmora::Ui
