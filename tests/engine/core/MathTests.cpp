#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Math.h"

namespace {

using namespace Velmora;

bool IsFinite(const quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(LookRotationSafe, TurnsForwardOntoTheDirectionWithUpAsNearAsItAllows) {
    const float3 up(0.0f, 1.0f, 0.0f);
    const float3 directions[] = {{0, 0, 1}, {1, 0, 0}, {-3, 0, -4}, {0.3f, 2.0f, -1.0f}, {5, -5, 0.1f}};
    for (const float3& direction : directions) {
        SCOPED_TRACE(direction.x);
        const quaternion q = Math::LookRotationSafe(direction, up);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        const float3 forward = q * float3(0, 0, 1);
        const float3 expected = glm::normalize(direction);
        EXPECT_NEAR(forward.x, expected.x, 1e-5f);
        EXPECT_NEAR(forward.y, expected.y, 1e-5f);
        EXPECT_NEAR(forward.z, expected.z, 1e-5f);
        // No roll: the local x axis stays level.
        EXPECT_NEAR((q * float3(1, 0, 0)).y, 0.0f, 1e-5f);
        EXPECT_GT((q * float3(0, 1, 0)).y, 0.0f);
    }
    EXPECT_EQ(Math::LookRotationSafe(float3(0, 0, 1), up), Math::Identity());
}

TEST(LookRotationSafe, IsTheIdentityWhereNoRotationIsDefinedAndNeverANaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float3 up(0.0f, 1.0f, 0.0f);
    struct Case {
        float3 forward, up;
    };
    const Case cases[] = {
        {float3(0.0f), up},             // the two points coincide
        {float3(0, 3, 0), up},          // straight up
        {float3(0, -0.5f, 0), up},      // straight down
        {float3(1, 0, 0), float3(0)},   // no up
        {float3(nan, 0, 1), up},
        {float3(inf, 0, 1), up},
        {float3(1e-30f, 0, 0), up},     // too short to have a direction
    };
    for (const Case& c : cases) {
        const quaternion q = Math::LookRotationSafe(c.forward, c.up);
        EXPECT_TRUE(IsFinite(q));
        EXPECT_EQ(q, Math::Identity()) << c.forward.x << " " << c.forward.y << " " << c.forward.z;
    }
}

TEST(NormalizeSafe, GivesUnitLengthOrZeroWithoutANaN) {
    EXPECT_EQ(Math::NormalizeSafe(float3(0, 3, 4)), float3(0, 0.6f, 0.8f));
    EXPECT_EQ(Math::NormalizeSafe(float3(0.0f)), float3(0.0f));
    EXPECT_EQ(Math::NormalizeSafe(float3(std::numeric_limits<float>::quiet_NaN(), 0, 0)), float3(0.0f));
}

}  // namespace
