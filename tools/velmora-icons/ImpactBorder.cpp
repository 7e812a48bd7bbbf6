#include "tools/velmora-icons/ImpactBorder.h"

#include <algorithm>

namespace Velmora::Icons {

namespace {

// How far in from the nearest edge the red reaches, in units of the picture's height, so the
// frame is as deep along the sides as along the top when stretched over a wide screen.
constexpr float Depth = 0.22f;

}  // namespace

void DrawImpactBorder(Picture& picture) {
    const float bottom = picture.Bottom();
    const Point half{0.5f, bottom * 0.5f};
    // Larger than the picture, so the outermost pixels are not softened like a shape's edge.
    const Point cover{half.x + 0.01f, half.y + 0.01f};
    picture.Fill([=](Point p) { return Box(p, half, cover); },
                 [=](Point p) {
                     const float fromEdge = std::min({p.x, 1.0f - p.x, p.y, bottom - p.y}) / bottom;
                     const float t = 1.0f - std::clamp(fromEdge / Depth, 0.0f, 1.0f);
                     return Color{1.0f, 1.0f, 1.0f, t * t * (3.0f - 2.0f * t) * t};
                 });
}

}  // namespace Velmora::Icons
