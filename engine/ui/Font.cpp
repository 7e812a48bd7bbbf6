/*
 * Opens faces through SDL_ttf, draws their glyphs on demand and packs them into a growing atlas.
 * Get hands out one shared Font per name and size. GetGlyph answers from its cache, or else
 * measures the glyph, draws it, crops it to its ink and passes it to Place, which copies the
 * coverage into shelves filled left to right and stacked downwards. MeasureLine goes through
 * GetGlyph too, so merely measuring a text can enlarge the atlas.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace Velmora::Ui {

namespace {

uint64_t atlasGrowths = 0;

// White everywhere, so a glyph is only its coverage in alpha; what is already drawn keeps its pixel
// position.
void Resize(Render::Image2D& atlas, int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    // Rows are copied one at a time because a wider atlas puts each row at a new byte offset. The
    // new size must not be smaller than the old in either direction.
    const size_t oldRow = size_t(atlas.Width) * 4;
    for (int y = 0; y < atlas.Height; ++y)
        std::copy_n(atlas.Pixels.begin() + std::ptrdiff_t(size_t(y) * oldRow), oldRow,
                    pixels.begin() + std::ptrdiff_t(size_t(y) * size_t(width) * 4));
    atlas.Width = width;
    atlas.Height = height;
    atlas.Pixels = std::move(pixels);
}

}  // namespace

std::shared_ptr<Font> Font::Get(const std::string& name, int pixelSize) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> opened;
    pixelSize = std::max(pixelSize, 1);
    if (auto it = opened.find({name, pixelSize}); it != opened.end()) return it->second;
    // The name becomes part of a path, so separators and ".." are refused to keep the file inside
    // the folder of faces.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
        throw std::runtime_error("font '" + name + "': a face is named by its file name without folder or extension");
    const std::string file = FolderOfFaces() + "/" + name + ".ttf";
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("font '" + name + "': no such face (" + file + ")");
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("font library: ") + TTF_GetError());
    TTF_Font* face = TTF_OpenFont(file.c_str(), pixelSize);
    if (!face) throw std::runtime_error("font '" + name + "': " + TTF_GetError());
    std::shared_ptr<Font> font(new Font(face, pixelSize));
    // The map keeps a reference of its own, so a font and its atlas outlive their last user. A
    // failed open throws before this and leaves no entry.
    opened.emplace(std::make_pair(name, pixelSize), font);
    return font;
}

Font::Font(_TTF_Font* face, int pixelSize) : _face(face), _pixelSize(pixelSize), _atlas(std::make_unique<Render::Image2D>()) {
    Resize(*_atlas, 512, 256);
}

Font::~Font() {
    // The map in Get releases its fonts at process exit, when the library may already be shut
    // down; the face must not be closed then.
    if (TTF_WasInit()) TTF_CloseFont(_face);
}

int Font::Ascent() const { return TTF_FontAscent(_face); }
int Font::LineHeight() const { return TTF_FontLineSkip(_face); }

int Font::Kerning(char32_t previous, char32_t code) const {
    if (!previous) return 0;
    return TTF_GetFontKerningSizeGlyphs32(_face, Uint32(previous), Uint32(code));
}

float Font::MeasureLine(std::u32string_view text) {
    float width = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        width += float(Kerning(previous, c) + GetGlyph(c).Advance);
        previous = c;
    }
    return width;
}

// The reference stays valid while more glyphs are added, since an unordered_map does not move its
// elements.
const Font::Glyph& Font::GetGlyph(char32_t code) {
    if (auto it = _glyphs.find(code); it != _glyphs.end()) return it->second;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_face, Uint32(code), &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.Advance = advance;
    SDL_Surface* drawn = code > ' ' ? TTF_RenderGlyph32_Blended(_face, Uint32(code), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (drawn) {
        // RGBA32 is the byte order R, G, B, A on any machine, so alpha is the byte at offset 3.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (surface) {
            SDL_LockSurface(surface);
            // The picture is a whole line high, with the pen at its left (less any overhang to the
            // left); only the inked part goes into the atlas.
            int left = surface->w, right = -1, top = surface->h, bottom = -1;
            auto alphaAt = [&](int x, int y) {
                return static_cast<const uint8_t*>(surface->pixels)[size_t(y) * size_t(surface->pitch) + size_t(x) * 4 + 3];
            };
            for (int y = 0; y < surface->h; ++y)
                for (int x = 0; x < surface->w; ++x)
                    if (alphaAt(x, y)) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            // Without ink, right is still -1, and the glyph keeps a width of 0 and takes no atlas
            // space.
            if (right >= left) {
                const int w = right - left + 1, h = bottom - top + 1;
                std::vector<uint8_t> alpha(size_t(w) * size_t(h));
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) alpha[size_t(y) * size_t(w) + size_t(x)] = alphaAt(left + x, top + y);
                glyph.OffsetX = left + std::min(0, minX);
                // Rows count down from the top of the line: with an ascent of 15, ink starting at
                // row 4 gives -11, which is 11 pixels above the baseline.
                glyph.OffsetY = top - Ascent();
                Place(glyph, alpha, w, h);
            }
            SDL_UnlockSurface(surface);
            SDL_FreeSurface(surface);
        }
    }
    return _glyphs.emplace(code, glyph).first->second;
}

uint64_t Font::AtlasGrowths() { return atlasGrowths; }

void Font::Place(Glyph& glyph, const std::vector<uint8_t>& alpha, int width, int height) {
    Render::Image2D& atlas = *_atlas;
    if (width + 2 > atlas.Width) {
        // A glyph wider than the atlas (a title on a big window) widens it; every placed glyph keeps
        // its pixel position, but the fractions that locate them change, as when growing downwards.
        int wider = atlas.Width;
        while (width + 2 > wider) wider *= 2;
        Resize(atlas, wider, atlas.Height);
        ++atlasGrowths;
    }
    // Widening came first, so the glyph is sure to fit on an empty shelf. In an atlas 512 wide
    // with _shelfX at 500, a glyph 20 wide needs 521 and starts a new shelf.
    if (_shelfX + width + 1 > atlas.Width) {
        _shelfX = 1;
        _shelfY += _shelfHeight + 1;
        _shelfHeight = 0;
    }
    // Tested after the shelf is chosen, because a new shelf moves _shelfY. At _shelfY 240 a glyph
    // 30 high needs 271, so a height of 256 doubles to 512.
    while (_shelfY + height + 1 > atlas.Height) {
        // Growing downwards keeps every placed glyph where it is, but the fractions that locate
        // them change: see AtlasGrowths.
        Resize(atlas, atlas.Width, atlas.Height * 2);
        ++atlasGrowths;
    }
    glyph.AtlasX = _shelfX;
    glyph.AtlasY = _shelfY;
    glyph.Width = width;
    glyph.Height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            atlas.Pixels[(size_t(_shelfY + y) * size_t(atlas.Width) + size_t(_shelfX + x)) * 4 + 3] = alpha[size_t(y) * size_t(width) + size_t(x)];
    _shelfX += width + 1;
    _shelfHeight = std::max(_shelfHeight, height);
    atlas.Touch();
}

}  // namespace Velmora::Ui
