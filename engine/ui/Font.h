// A TrueType face at one pixel size, with the glyphs it has drawn kept in an atlas picture (white,
// the glyph in alpha) that text quads sample. Faces come from the system's DejaVu family by name
// ("DejaVuSans", "DejaVuSans-Bold", ...). Needs the font library only, no window, so text is laid
// out and measured headless. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Draw2D.h"

struct _TTF_Font;

namespace Velmora::Ui {

class Font {
public:
    struct Glyph {
        int AtlasX = 0, AtlasY = 0, Width = 0, Height = 0;  // pixels of the atlas; 0 wide for blanks
        int OffsetX = 0;  // of the picture's left edge from the pen
        int OffsetY = 0;  // of its top edge from the baseline, downwards
        int Advance = 0;
    };

    // The face at that size (at least 1 pixel), opened once per process. Throws std::runtime_error
    // naming the face when it cannot be opened.
    static std::shared_ptr<Font> Get(const std::string& name, int pixelSize);
    static std::string FolderOfFaces() { return "/usr/share/fonts/truetype/dejavu"; }

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return _pixelSize; }
    int Ascent() const;
    int LineHeight() const;
    const Glyph& GetGlyph(char32_t code);
    int Kerning(char32_t previous, char32_t code) const;
    // The width of one line in pixels, kerning included.
    float MeasureLine(std::u32string_view text);

    const Render::Image2D& Atlas() const { return *_atlas; }

    // How often any atlas has grown in this process. Texture coordinates are fractions of the
    // atlas taken at layout time, so a list laid out before a growth must be laid out again.
    static uint64_t AtlasGrowths();

private:
    Font(_TTF_Font* face, int pixelSize);
    void Place(Glyph& glyph, const std::vector<uint8_t>& alpha, int width, int height);

    _TTF_Font* _face;
    int _pixelSize;
    std::unique_ptr<Render::Image2D> _atlas;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;  // a pixel of gap keeps samples apart
};

}  // namespace Velmora::Ui
