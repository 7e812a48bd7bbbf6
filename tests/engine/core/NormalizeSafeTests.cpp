/*
 * Checks that normalizing gives a unit vector for plain input and zero where no direction can be
 * computed.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Velmora;

TEST(NormalizeSafe, GivesUnitLengthOrZeroWhereThereIsNoDirection) {
    EXPECT_EQ(Math::NormalizeSafe(float3(0, 3, 4)), float3(0, 0.6f, 0.8f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 1e-30 squared underflows to zero in a float, so that length is lost.
    for (const float3& v : {float3(0.0f), float3(1e-30f, 0, 0), float3(nan, 0, 0), float3(0, inf, 0)})
        EXPECT_EQ(Math::NormalizeSafe(v), float3(0.0f)) << v.x << ' ' << v.y << ' ' << v.z;
}

}  // namespace
