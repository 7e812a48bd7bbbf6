/*
 * Breaks text into lines, places the glyphs in a box and adds them to a draw list as textured
 * quads. Break is the shared first step: Measure takes only line widths and the line count from
 * it, while Layout goes on to pen positions and atlas coordinates, which Emit draws. Break and
 * Layout must add kerning and advances alike, or alignment would use widths that differ from what
 * is drawn.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace Velmora::Ui {

namespace {

// A half-open range of indices into Lines::Chars; the newline or the space at which a line broke
// belongs to no line.
struct Line {
    size_t Begin;
    size_t End;
    float Width;
};

struct Lines {
    std::vector<RichChar> Chars;
    std::vector<Line> List;
    Font* Face;
};

// Kerning starts from previous = 0, so the first character is not kerned against the one before
// the range.
float Width(Font& font, const std::vector<RichChar>& chars, size_t begin, size_t end) {
    float width = 0;
    char32_t previous = 0;
    for (size_t i = begin; i < end; ++i) {
        width += float(font.Kerning(previous, chars[i].Code) + font.GetGlyph(chars[i].Code).Advance);
        previous = chars[i].Code;
    }
    return width;
}

// Greedy wrapping: a line breaks at its last space, or before the current character if it has
// none. With advances of 10, no kerning and maxWidth 40, "aa bb" overflows at the second b (40 +
// 10), giving lines [0, 2) and [3, 5), each 20 wide.
Lines Break(const std::string& text, const TextStyle& style, float maxWidth) {
    Lines lines{RichText::Parse(text, style.Color, style.Rich), {}, nullptr};
    Font& font = *Font::Get(style.FontName, int(std::lround(style.PixelSize)));
    lines.Face = &font;
    const std::vector<RichChar>& chars = lines.Chars;
    const bool wrap = style.Wrap && maxWidth > 0;
    size_t start = 0;
    size_t lastSpace = std::string::npos;
    float x = 0;
    char32_t previous = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].Code;
        if (c == '\n') {
            lines.List.push_back({start, i, x});
            start = i + 1, x = 0, previous = 0, lastSpace = std::string::npos;
            continue;
        }
        float advance = float(font.Kerning(previous, c) + font.GetGlyph(c).Advance);
        // Spaces never start a wrap, so they may run past the edge. Requiring i > start leaves at
        // least one character on each line, even in a box narrower than a glyph.
        if (wrap && c != ' ' && i > start && x + advance > maxWidth) {
            if (lastSpace != std::string::npos) {
                lines.List.push_back({start, lastSpace, Width(font, chars, start, lastSpace)});
                start = lastSpace + 1;
            } else {
                lines.List.push_back({start, i, x});
                start = i;
            }
            lastSpace = std::string::npos;
            // The part of the word already passed moves to the new line, so x, previous and the
            // kerning in advance are worked out again from the new start.
            x = Width(font, chars, start, i);
            previous = i > start ? chars[i - 1].Code : 0;
            advance = float(font.Kerning(previous, c) + font.GetGlyph(c).Advance);
        }
        if (c == ' ') lastSpace = i;
        x += advance;
        previous = c;
    }
    // Added even when nothing is left, so empty text measures one line high and a trailing newline
    // adds an empty line.
    lines.List.push_back({start, chars.size(), x});
    return lines;
}

}  // namespace

std::vector<PlacedGlyph> TextLayout::Layout(const std::string& text, const TextStyle& style, const Render::Rect2D& box,
                                            Font** fontUsed) {
    const Lines lines = Break(text, style, box.Width);
    Font& font = *lines.Face;
    if (fontUsed) *fontUsed = &font;
    const float2 align = AnchorFractions(style.Alignment);
    const float lineHeight = float(font.LineHeight());
    const float total = lineHeight * float(lines.List.size());
    // Text taller than the box makes the difference negative, so with a non-zero align.y it starts
    // above the box. Rounding puts the block on a whole pixel.
    const float top = std::round(box.Y + (box.Height - total) * align.y);

    struct Pending {
        float X, Baseline;
        // Leads back to the character's code and colour, and becomes the CharacterIndex that Emit
        // compares with its limit.
        size_t Index;
    };
    std::vector<Pending> pending;
    for (size_t l = 0; l < lines.List.size(); ++l) {
        const Line& line = lines.List[l];
        float pen = std::round(box.X + (box.Width - line.Width) * align.x);
        const float baseline = top + lineHeight * float(l) + float(font.Ascent());
        char32_t previous = 0;
        for (size_t i = line.Begin; i < line.End; ++i) {
            const char32_t c = lines.Chars[i].Code;
            pen += float(font.Kerning(previous, c));
            pending.push_back({pen, baseline, i});
            pen += float(font.GetGlyph(c).Advance);
            previous = c;
        }
    }
    // Every glyph is in the atlas now, so its size is final for the uvs.
    const Render::Image2D& atlas = font.Atlas();
    std::vector<PlacedGlyph> placed;
    placed.reserve(pending.size());
    for (const Pending& p : pending) {
        const Font::Glyph& g = font.GetGlyph(lines.Chars[p.Index].Code);
        // Glyphs without a picture have already moved the pen; they only produce no quad.
        if (g.Width == 0) continue;
        placed.push_back({{p.X + float(g.OffsetX), p.Baseline + float(g.OffsetY), float(g.Width), float(g.Height)},
                          {float(g.AtlasX) / float(atlas.Width), float(g.AtlasY) / float(atlas.Height),
                           float(g.Width) / float(atlas.Width), float(g.Height) / float(atlas.Height)},
                          lines.Chars[p.Index].Color, int(p.Index)});
    }
    return placed;
}

// A boxWidth of zero or less turns wrapping off, leaving newlines as the only breaks.
float2 TextLayout::Measure(const std::string& text, const TextStyle& style, float boxWidth) {
    const Lines lines = Break(text, style, boxWidth);
    float widest = 0;
    for (const Line& line : lines.List) widest = std::max(widest, line.Width);
    return {widest, float(lines.Face->LineHeight()) * float(lines.List.size())};
}

int TextLayout::Emit(Render::DrawList2D& list, const std::string& text, const TextStyle& style, const Render::Rect2D& box,
                     float alpha) {
    Font* font = nullptr;
    const std::vector<PlacedGlyph> glyphs = Layout(text, style, box, &font);
    for (const PlacedGlyph& g : glyphs) {
        // Hidden characters are skipped only after layout, so lines do not shift while text types
        // itself out. A limit of 0 hides everything; a negative one hides nothing.
        if (style.MaxVisibleCharacters >= 0 && g.CharacterIndex >= style.MaxVisibleCharacters) continue;
        float4 color = g.Color;
        color.a *= alpha;
        list.AddQuad(g.Screen, color, &font->Atlas(), g.Uv);
    }
    // Counts every parsed character, including spaces, newlines and those hidden by the limit, not
    // the quads added.
    return int(RichText::Parse(text, style.Color, style.Rich).size());
}

}  // namespace Velmora::Ui
