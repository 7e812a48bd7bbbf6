/*
 * Paints distance shapes into a float pixel buffer that starts fully transparent, and saves it as
 * a PNG. Colours stay unrounded through all the fills and become bytes only in WritePng.
 */
#include "tools/velmora-icons/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Velmora::Icons {

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Picture::Picture(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * size_t(height), Color{0, 0, 0, 0}) {}

void Picture::Fill(const std::function<float(Point)>& shape, const std::function<Color(Point)>& paint) {
    const float scale = float(_width);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            // Samples at the pixel's centre; both axes divide by the width, so circles stay round
            // in a picture that is not square.
            const Point p{(float(x) + 0.5f) / scale, (float(y) + 0.5f) / scale};
            // The distance in pixels becomes coverage: 0.5 on the edge, 1 from half a pixel
            // inside, 0 from half a pixel outside.
            const float coverage = std::clamp(0.5f - shape(p) * scale, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Color source = paint(p);
            const float alpha = source.a * coverage;
            Color& below = _pixels[size_t(y) * size_t(_width) + size_t(x)];
            const float out = alpha + below.a * (1.0f - alpha);
            if (out <= 0.0f) continue;
            // Straight alpha needs the division by the combined alpha; the check above keeps it
            // from being zero.
            below.r = (source.r * alpha + below.r * below.a * (1.0f - alpha)) / out;
            below.g = (source.g * alpha + below.g * below.a * (1.0f - alpha)) / out;
            below.b = (source.b * alpha + below.b * below.a * (1.0f - alpha)) / out;
            below.a = out;
        }
}

bool Picture::WritePng(const std::string& path, std::string& error) const {
    std::vector<uint8_t> bytes(_pixels.size() * 4);
    const auto channel = [](float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < _pixels.size(); ++i) {
        bytes[i * 4 + 0] = channel(_pixels[i].r);
        bytes[i * 4 + 1] = channel(_pixels[i].g);
        bytes[i * 4 + 2] = channel(_pixels[i].b);
        bytes[i * 4 + 3] = channel(_pixels[i].a);
    }
    // The surface borrows the bytes rather than copying them, so they must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace Velmora::Icons
