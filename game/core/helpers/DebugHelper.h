// Development lines in world space (range circles, links between points). They are recorded
// here for the frame being built; whoever shows them reads FrameLines() and calls
// ClearFrameLines() once the frame is over, so a line lives for exactly one frame. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Helpers {

struct DebugLine {
    float3 From;
    float3 To;
    float4 Color;  // red, green, blue, alpha in 0..1
};

struct DebugHelper {
    // A red circle of radius `range` in the horizontal plane through `position`, as 36 segments
    // of 10 degrees each.
    static void DrawCircle(const float3& position, float range);
    // A blue line between the two points.
    static void DrawLineBetweenPoints(const float3& pointA, const float3& pointB);

    static const std::vector<DebugLine>& FrameLines();
    static void ClearFrameLines();
};

}  // namespace Velmora::Helpers
