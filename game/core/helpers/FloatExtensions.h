// Numeric helpers for the curved projectiles: Bernstein polynomials for their Bezier curves and a
// linear remap for their mid point.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace Velmora::Helpers {

struct FloatExtensions {
    // Entry i is i! in single precision, for i = 0..20.
    static const std::array<float, 21> Factorial;

    // upper! / (lower! (upper - lower)!). Throws std::out_of_range unless 0 <= lower <= upper <= 20,
    // the range the factorial table covers.
    static float Binom(int32_t upper, int32_t lower);

    // Binom(n, v) t^v (1 - t)^(n - v), each power taken in double precision and rounded to float.
    // Throws like Binom unless 0 <= v <= n <= 20.
    static float Bernstein(float t, int32_t n, int32_t v);

    // Maps `value` from from1..to1 onto from2..to2 linearly, without clamping. A source range of
    // zero width has no position to carry over, so every value maps to from2.
    static float FloatRemap(float value, float from1, float to1, float from2, float to2);

    // True when every coordinate differs by strictly less than `tolerance`.
    static bool CompareFloat3(const float3& p1, const float3& p2, float tolerance);
};

}  // namespace Velmora::Helpers
