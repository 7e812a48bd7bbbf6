#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "game/ClosestGroundPair.h"

namespace {

using namespace Velmora;

float EveryPair(const std::vector<float3>& points) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            best = std::min(best, std::hypot(points[i].x - points[j].x, points[i].z - points[j].z));
    return points.size() > 1 ? best : 0.0f;
}

// The grid's answer is the exact one, however the points are spread: evenly, in far-apart
// clumps (the closest pair much nearer than the mean spacing), along a line, or with two points
// on one spot; heights never count.
TEST(ClosestGroundPair, FindsTheSamePairAsCheckingEveryPair) {
    struct Case {
        const char* name;
        std::vector<float3> points;
    };
    std::mt19937 random(5);
    std::uniform_real_distribution<float> spread(-60.0f, 60.0f);
    std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
    std::vector<Case> cases;
    cases.push_back({"none", {}});
    cases.push_back({"one", {float3(1, 2, 3)}});
    cases.push_back({"two far apart", {float3(0, 0, 0), float3(300, 9, -400)}});
    Case even{"even", {}}, clumps{"clumps", {}}, line{"a line", {}}, shared{"one spot shared", {}};
    for (int i = 0; i < 2000; ++i) even.points.push_back(float3(spread(random), spread(random), spread(random)));
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 300; ++i)
            clumps.points.push_back(float3(1000.0f * float(c) + jitter(random), 0, -700.0f * float(c) + jitter(random)));
    for (int i = 0; i < 500; ++i) line.points.push_back(float3(float(i) * 3.0f + jitter(random) * 0.1f, 0, 0));
    shared.points = even.points;
    shared.points.push_back(float3(shared.points[17].x, 40.0f, shared.points[17].z));
    for (Case* c : {&even, &clumps, &line, &shared}) cases.push_back(*c);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClosestGroundPair(c.points), EveryPair(c.points));
    }
}

}  // namespace
