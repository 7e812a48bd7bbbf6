#include "engine/render/Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace Velmora::Render {

void WritePng(const Image2D& image, const std::filesystem::path& path) {
    if (image.Width <= 0 || image.Height <= 0 || image.Pixels.size() != size_t(image.Width) * size_t(image.Height) * 4)
        throw std::runtime_error("cannot write '" + path.string() + "': there is no picture to write");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Pixels.data()), image.Width,
                                                              image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error("cannot write '" + path.string() + "': " + SDL_GetError());
    const int result = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write '" + path.string() + "': " + IMG_GetError());
}

}  // namespace Velmora::Render
