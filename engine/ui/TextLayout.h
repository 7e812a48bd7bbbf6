// Lines of rich text laid out in window pixels: broken at line breaks and, with wrapping, at the
// last space that keeps a line inside the box (a word longer than the box is broken where it
// overflows); aligned in the box by the nine-way anchor. Text may overflow the box's height.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/ui/UiRect.h"

namespace Velmora::Ui {

class Font;

struct TextStyle {
    std::string FontName = "DejaVuSans";
    float PixelSize = 24.0f;
    float4 Color{1.0f};
    TextAnchor Alignment = TextAnchor::UpperLeft;
    bool Wrap = true;
    bool Rich = true;
    int MaxVisibleCharacters = -1;  // -1: all
};

struct PlacedGlyph {
    Render::Rect2D Screen;
    Render::Rect2D Uv;
    float4 Color;
    int CharacterIndex;  // among the visible characters, tags left out
};

class TextLayout {
public:
    // Throws std::runtime_error when the style's face cannot be opened.
    static std::vector<PlacedGlyph> Layout(const std::string& text, const TextStyle& style, const Render::Rect2D& box,
                                           Font** fontUsed = nullptr);
    // The size of the laid out lines (the widest line by the line count's height), in pixels;
    // a box width of 0 or less means no wrapping.
    static float2 Measure(const std::string& text, const TextStyle& style, float boxWidth = 0.0f);
    // Adds the glyphs that are visible; returns how many characters the text has.
    static int Emit(Render::DrawList2D& list, const std::string& text, const TextStyle& style, const Render::Rect2D& box,
                    float alpha = 1.0f);
};

}  // namespace Velmora::Ui
