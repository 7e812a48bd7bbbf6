// An axis-aligned box in world space, the broadphase's cheap stand-in for a shape. Touching boxes
// overlap: the trigger tests count contact as overlap all the way down, so a coarse test that
// dropped contact would lose pairs the exact test reports.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Velmora::Physics {

struct Aabb {
    float3 Min{0.0f};
    float3 Max{0.0f};

    bool Overlaps(const Aabb& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y &&
               Min.z <= other.Max.z && other.Min.z <= Max.z;
    }
    // False for NaN or infinite corners, which no cell and no comparison can place.
    bool IsFinite() const {
        return std::isfinite(Min.x) && std::isfinite(Min.y) && std::isfinite(Min.z) && std::isfinite(Max.x) &&
               std::isfinite(Max.y) && std::isfinite(Max.z);
    }
    float LargestSide() const {
        const float3 size = Max - Min;
        return std::max(size.x, std::max(size.y, size.z));
    }
};

}  // namespace Velmora::Physics
