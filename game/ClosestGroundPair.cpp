#include "game/ClosestGroundPair.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/navigation/SpatialHashGrid.h"

namespace Velmora {

namespace {

float GroundDistance(const float3& a, const float3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The closest pair among those the grid offers each other, which holds every pair nearer than
// the cell size. Squares are compared first; only a pair that may beat the best so far has its
// distance taken the exact way, so the answer is the one checking every pair with it gives.
float ClosestOffered(const Navigation::SpatialHashGrid& grid, std::span<const float3> points) {
    const auto items = grid.Items();
    return tbb::parallel_reduce(
        tbb::blocked_range<size_t>(0, points.size(), 1024), std::numeric_limits<float>::infinity(),
        [&](const tbb::blocked_range<size_t>& range, float best) {
            // A square that no pair closer than the best so far exceeds.
            float bound = std::isfinite(best) ? best * best * 1.0001f + std::numeric_limits<float>::min()
                                              : std::numeric_limits<float>::infinity();
            for (size_t i = range.begin(); i != range.end(); ++i) {
                const float3& p = points[i];
                grid.ForEachNearbyRun(p.x, p.z, [&](int32_t begin, int32_t end) {
                    for (int32_t k = begin; k < end; ++k) {
                        const size_t j = size_t(items[size_t(k)]);
                        if (j <= i) continue;
                        const float dx = p.x - points[j].x, dz = p.z - points[j].z;
                        if (!(dx * dx + dz * dz <= bound)) continue;
                        const float distance = GroundDistance(p, points[j]);
                        if (distance < best) {
                            best = distance;
                            bound = distance * distance * 1.0001f + std::numeric_limits<float>::min();
                        }
                    }
                });
            }
            return best;
        },
        [](float a, float b) { return std::min(a, b); });
}

}  // namespace

float ClosestGroundPair(std::span<const float3> points) {
    if (points.size() < 2) return 0.0f;
    std::vector<float> x(points.size()), z(points.size());
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, minZ = minX, maxZ = -minX;
    for (size_t i = 0; i < points.size(); ++i) {
        x[i] = points[i].x;
        z[i] = points[i].z;
        minX = std::min(minX, x[i]);
        maxX = std::max(maxX, x[i]);
        minZ = std::min(minZ, z[i]);
        maxZ = std::max(maxZ, z[i]);
    }
    // Cells half as wide as the points' mean spacing hold a point or two each, and the closest pair
    // is almost always nearer than that; when it is not, the cells grow until it is.
    const double area = double(maxX - minX) * double(maxZ - minZ);
    float cell = 0.5f * float(std::sqrt(area / double(points.size())));
    if (!(cell > 1e-4f) || !std::isfinite(cell)) cell = 1.0f;
    const float extent = std::max(maxX - minX, maxZ - minZ);
    Navigation::SpatialHashGrid grid;
    for (;;) {
        grid.Build(x, z, cell, true);
        const float best = ClosestOffered(grid, points);
        if (best <= cell) return best;
        // Cells wider than the whole spread offer every pair, so the answer is final there too.
        if (!(cell <= extent) || cell > 1e30f) return best;
        cell *= 4.0f;
    }
}

}  // namespace Velmora
