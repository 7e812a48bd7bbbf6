/*
 * Collects coloured line segments in one shared list: the draw calls append, FrameLines exposes
 * the list itself and ClearFrameLines empties it.
 */
#include "game/core/helpers/DebugHelper.h"

#include <cmath>

namespace Velmora::Helpers {

namespace {

constexpr float DegreesToRadians = 0.017453292f;
const float4 Red(1.0f, 0.0f, 0.0f, 1.0f);
const float4 Blue(0.0f, 0.0f, 1.0f, 1.0f);

std::vector<DebugLine>& Lines() {
    // Built on first use, so drawing does not depend on the initialization order of other files'
    // statics.
    static std::vector<DebugLine> lines;
    return lines;
}

float3 PointOnCircle(const float3& centre, float range, int degrees) {
    const float angle = static_cast<float>(degrees) * DegreesToRadians;
    return float3(centre.x + std::cos(angle) * range, centre.y, centre.z + std::sin(angle) * range);
}

}  // namespace

void DebugHelper::DrawCircle(const float3& position, float range) {
    std::vector<DebugLine>& lines = Lines();
    // The last segment, i = 35, runs from 350 to 360 degrees and closes the circle.
    for (int i = 0; i < 36; ++i)
        lines.push_back({PointOnCircle(position, range, i * 10), PointOnCircle(position, range, (i + 1) * 10), Red});
}

void DebugHelper::DrawLineBetweenPoints(const float3& pointA, const float3& pointB) {
    Lines().push_back({pointA, pointB, Blue});
}

// This is a reference to the live list, so later draws and clears show through it.
const std::vector<DebugLine>& DebugHelper::FrameLines() { return Lines(); }

void DebugHelper::ClearFrameLines() { Lines().clear(); }

}  // namespace Velmora::Helpers
