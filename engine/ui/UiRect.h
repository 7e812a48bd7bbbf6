// Rectangles of the interface in canvas units: origin at the canvas's lower-left corner, y grows
// upwards (as designers place elements), unlike window pixels, which grow downwards.
#pragma once

#include "engine/core/Math.h"

namespace Velmora::Ui {

struct UiRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    float2 Min() const { return {X, Y}; }
    float2 Max() const { return {X + Width, Y + Height}; }
    float2 Size() const { return {Width, Height}; }
    float2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool Contains(float2 p) const { return p.x >= X && p.x <= X + Width && p.y >= Y && p.y <= Y + Height; }
};

// Where the nine-way alignments of text and layouts put things.
enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 across; 0, 0.5 or 1 downwards from the top.
inline float2 AnchorFractions(TextAnchor anchor) {
    const int i = int(anchor);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

}  // namespace Velmora::Ui
