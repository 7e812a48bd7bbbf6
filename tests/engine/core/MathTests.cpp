/*
 * Checks that a look rotation turns +Z to the given forward with up tilted as little as possible,
 * and that inputs which define no such rotation give the identity. Rotations are judged by where
 * they take the axes, not by their quaternion components, except for the identity, which must
 * match exactly.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace Velmora;

float3 Forward(const quaternion& q) { return q * float3(0.0f, 0.0f, 1.0f); }
float3 Up(const quaternion& q) { return q * float3(0.0f, 1.0f, 0.0f); }

TEST(LookRotationSafe, TurnsPlusZToTheForwardAndKeepsUpAsCloseAsItCan) {
    const float3 up(0.0f, 1.0f, 0.0f);
    // The last forward has a squared length of about 2e-24, so a short but valid direction must
    // not be taken for zero.
    const float3 forwards[] = {{1, 0, 0}, {0, 0, -1}, {3, 4, -2}, {-0.2f, -5.0f, 1.0f}, {1e-12f, 0, 1e-12f}};
    for (const float3& forward : forwards) {
        SCOPED_TRACE(testing::Message() << forward.x << ' ' << forward.y << ' ' << forward.z);
        const quaternion q = Math::LookRotationSafe(forward, up);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        const float3 expected = glm::normalize(forward);
        EXPECT_NEAR(glm::length(Forward(q) - expected), 0.0f, 1e-5f);
        // The new up lies in the plane of the forward and the asked-for up, on the up side.
        EXPECT_NEAR(glm::dot(Up(q), glm::cross(expected, up)), 0.0f, 1e-5f);
        EXPECT_GT(glm::dot(Up(q), up), 0.0f);
    }
}

TEST(LookRotationSafe, IsTheIdentityWhereNoLookRotationIsDefined) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float3 up(0.0f, 1.0f, 0.0f);
    // A forward along up, or a zero up, leaves no side axis; 1e20 squared exceeds the float range
    // and becomes infinite.
    const struct {
        float3 forward;
        float3 up;
    } cases[] = {
        {{0, 0, 0}, up},         {{nan, 0, 1}, up},        {{inf, 0, 0}, up},   {{0, 3, 0}, up},
        {{0, -2, 0}, up},        {{1e20f, 0, 0}, up},      {{1, 0, 0}, {0, 0, 0}}, {{1, 0, 0}, {0, nan, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << ' ' << c.forward.y << ' ' << c.forward.z);
        EXPECT_EQ(Math::LookRotationSafe(c.forward, c.up), Math::Identity());
    }
}

}  // namespace
