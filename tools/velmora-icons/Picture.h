// A square RGBA picture that shapes are painted onto, each one covering the pixels its distance
// function says it covers (one pixel of smoothing at the edge), blended over what lies below.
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
    explicit Picture(int size);

    int Size() const { return _size; }

    // Paints `shape` (a distance in icon units) in `paint`'s colour at each point.
    void Fill(const std::function<float(Point)>& shape, const std::function<Color(Point)>& paint);
    void Fill(const std::function<float(Point)>& shape, Color color) {
        Fill(shape, [color](Point) { return color; });
    }

    // Writes the picture as PNG; false with `error` set when it cannot.
    bool WritePng(const std::string& path, std::string& error) const;

private:
    int _size;
    std::vector<Color> _pixels;  // straight alpha, rows from the top
};

}  // namespace Velmora::Icons
