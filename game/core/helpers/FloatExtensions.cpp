/*
 * Evaluates Bernstein terms from a precomputed factorial table, and offers a linear remap and a
 * tolerance comparison. Bernstein relies on Binom to reject bad indices.
 */
#include "game/core/helpers/FloatExtensions.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Velmora::Helpers {

namespace {

constexpr std::array<float, 21> MakeFactorials() {
    std::array<float, 21> table{};
    // 21! would exceed 64 bits, which is why the table ends at 20.
    uint64_t product = 1;  // 20! still fits, so each entry is rounded to float exactly once
    for (uint64_t i = 0; i < 21; ++i) {
        if (i > 0) product *= i;
        table[i] = static_cast<float>(product);
    }
    return table;
}

}  // namespace

const std::array<float, 21> FloatExtensions::Factorial = MakeFactorials();

float FloatExtensions::Binom(int32_t upper, int32_t lower) {
    if (lower < 0 || lower > upper || upper > 20)
        throw std::out_of_range("Binom(" + std::to_string(upper) + ", " + std::to_string(lower) +
                                "): needs 0 <= lower <= upper <= 20");
    // Binom(3, 1) is 6 / (1 * 2) = 3.
    return Factorial[static_cast<size_t>(upper)] /
           (Factorial[static_cast<size_t>(lower)] * Factorial[static_cast<size_t>(upper - lower)]);
}

float FloatExtensions::Bernstein(float t, int32_t n, int32_t v) {
    const float oneMinusT = 1.0f - t;
    // At t = 0.5, n = 3, v = 1 this is 3 * 0.5 * 0.25 = 0.375. At the ends of the curve pow(0, 0)
    // is 1, so the first or last term is exactly 1.
    return Binom(n, v) * static_cast<float>(std::pow(static_cast<double>(t), v)) *
           static_cast<float>(std::pow(static_cast<double>(oneMinusT), n - v));
}

float FloatExtensions::FloatRemap(float value, float from1, float to1, float from2, float to2) {
    const float width = to1 - from1;
    if (width == 0.0f) return from2;
    // Remapping 15 from 10..20 to 0..4 gives 0.5 * 4 + 0 = 2.
    return (value - from1) / width * (to2 - from2) + from2;
}

bool FloatExtensions::CompareFloat3(const float3& p1, const float3& p2, float tolerance) {
    return std::abs(p1.x - p2.x) < tolerance && std::abs(p1.y - p2.y) < tolerance && std::abs(p1.z - p2.z) < tolerance;
}

}  // namespace Velmora::Helpers
