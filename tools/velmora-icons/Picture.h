// An RGBA picture that shapes are painted onto, each one covering the pixels its distance function
// says it covers (one pixel of smoothing at the edge), blended over what lies below. Points are in
// units of the picture's width: x runs 0..1 and y 0..height/width, downwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/velmora-icons/Shapes.h"

namespace Velmora::Icons {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

Color Mix(Color a, Color b, float t);

class Picture {
public:
    explicit Picture(int size) : Picture(size, size) {}
    Picture(int width, int height);

    int Size() const { return _width; }
    // The bottom edge in the picture's units.
    float Bottom() const { return float(_height) / float(_width); }

    // Paints `shape` (a distance in icon units) in `paint`'s colour at each point.
    void Fill(const std::function<float(Point)>& shape, const std::function<Color(Point)>& paint);
    void Fill(const std::function<float(Point)>& shape, Color color) {
        Fill(shape, [color](Point) { return color; });
    }

    // Writes the picture as PNG; false with `error` set when it cannot.
    bool WritePng(const std::string& path, std::string& error) const;

private:
    int _width;
    int _height;
    std::vector<Color> _pixels;  // straight alpha, rows from the top
};

}  // namespace Velmora::Icons
