#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/components/RandomGenerator.h"

namespace {

using Velmora::Components::RandomGenerator;

RandomGenerator At(uint32_t state) { return RandomGenerator{state}; }

TEST(RandomGenerator, StepIsXorshift13_17_5OnAnUnsignedWord) {
    // 1 ^ (1 << 13) = 0x2001; >> 17 leaves nothing; ^ (0x2001 << 5 = 0x40020) = 0x42021.
    EXPECT_EQ(RandomGenerator::Step(1u), 0x00042021u);
    // The right shift must be logical: 0x80000000 ^ 0x4000 = 0x80004000, then ^ 0x00080000 (the top
    // bits shifted out by << 5).
    EXPECT_EQ(RandomGenerator::Step(0x80000000u), 0x80084000u);
    EXPECT_EQ(RandomGenerator::Step(0u), 0u);
}

TEST(RandomGenerator, SeedingHashesTheSeedThenStepsOnce) {
    struct Case {
        uint32_t n, hash, state;
    };
    const Case cases[] = {
        // h = 0x3E; (0x3E ^ 61) ^ (h >> 16) = 0x03; * 9 = 0x1B; ^ >> 4 = 0x1A; * 0x27D4EB2D = 0x0B9FE292;
        // ^ >> 15 = 0x0B9FF5AD.
        {0u, 0x0B9FF5ADu, 0x506FC838u},
        // h = 0x3077; 0x304A; 0x1B29A; 0x1A9B3; 0x544E2577; 0x544E8DEB.
        {12345u, 0x544E8DEBu, 0x3B864D52u},
        // The largest fresh seed: h = 0x8000003C; 0x80008001; 0x80048009; 0x8804C809; 0x52EB6C95; 0x52EBC943.
        {0x7FFFFFFEu, 0x52EBC943u, 0x53B428E2u},
        // n + 62 wraps to 0: 0x3D; 0x225; 0x207; 0xC0A8C83B; 0xC0A9496A.
        {0xFFFFFFC2u, 0xC0A9496Au, 0xD90BC8A8u},
        // The one seed whose hash is 0 (n + 62 wraps to 61): the generator would be stuck at 0.
        {0xFFFFFFFFu, 0u, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(RandomGenerator::Hash(c.n), c.hash);
        EXPECT_EQ(RandomGenerator::FromSeed(c.n).State, c.state);
    }
}

TEST(RandomGenerator, EveryDrawReadsTheStateBeforeItsOneStep) {
    RandomGenerator random = RandomGenerator::FromSeed(0);
    EXPECT_EQ(random.NextState(), 0x506FC838u);
    EXPECT_EQ(random.State, 0x847B0D0Cu);
    // (0x847B0D0C >> 9) / 2^23 = 4341126 / 8388608.
    EXPECT_EQ(random.NextFloat(), 0.5175025463104248f);
    EXPECT_EQ(random.State, 0x5E8503C1u);
    // f = (0x5E8503C1 >> 9) / 2^23 = 3097217 / 8388608; (5 - 2) * f = 1.1076511 and 2 + that, in float.
    EXPECT_EQ(random.NextFloat(2.0f, 5.0f), 3.1076512336730957f);
    EXPECT_EQ(random.State, 0x2156CB5Fu);

    // A mixed sequence from n = 12345: (0x3B864D52 * 100) >> 32 = 23.
    random = RandomGenerator::FromSeed(12345);
    EXPECT_EQ(random.NextInt(0, 100), 23);
    EXPECT_EQ(random.NextFloat(), 0.7173306941986084f);
    EXPECT_EQ(random.NextFloat(2.0f, 5.0f), 4.80641508102417f);
    EXPECT_EQ(random.State, 0x2D8ADA1Bu);
}

TEST(RandomGenerator, FloatDrawsStayBelowOne) {
    struct Case {
        uint32_t state;
        float expected;
    };
    const Case cases[] = {
        {0x000001FFu, 0.0f},                      // only the low 9 bits, which are dropped
        {0x00000200u, 1.0f / 8388608.0f},         // the lowest bit kept
        {0xFFFFFFFFu, 8388607.0f / 8388608.0f},   // the largest draw, still below 1
        {0x80000000u, 0.5f},
    };
    for (const Case& c : cases) {
        RandomGenerator random = At(c.state);
        EXPECT_EQ(random.NextFloat(), c.expected) << std::hex << c.state;
        EXPECT_LT(At(c.state).NextFloat(0.0f, 1.0f), 1.0f);
    }
}

TEST(RandomGenerator, IntegerDrawsScaleByThe64BitProductAndNeverReachTheUpperBound) {
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    struct Case {
        uint32_t state;
        int32_t a, b, expected;
    };
    const Case cases[] = {
        {0x506FC838u, 0, 100, 31},          // 1349503032 * 100 / 2^32 = 31.4
        {0x506FC838u, -5, 5, -2},           // -5 + 3
        {0x506FC838u, 10, 20, 13},
        {0x506FC838u, 7, 7, 7},             // a = b yields a
        {0xFFFFFFFFu, 0, 10, 9},            // the largest state stays below b
        {0x00000000u, 3, 9, 3},
        // The full range needs the product in 64 bits: (2^32 - 1)^2 >> 32 = 2^32 - 2.
        {0xFFFFFFFFu, Min, Max, Max - 1},
        {0x506FC838u, Min, Max, -797980617},
    };
    for (const Case& c : cases) {
        RandomGenerator random = At(c.state);
        EXPECT_EQ(random.NextInt(c.a, c.b), c.expected) << c.a << ".." << c.b << " on " << std::hex << c.state;
        EXPECT_EQ(random.State, RandomGenerator::Step(c.state));
    }
}

TEST(RandomGenerator, AnInvertedIntegerRangeYieldsItsLowerEndAndStillSteps) {
    // The plain formula would wrap (b - a) to almost 2^32 and hit far outside both bounds, e.g. a
    // damage drawn between 10 and 5 coming out as -1 billion.
    RandomGenerator random = At(0x506FC838u);
    EXPECT_EQ(random.NextInt(10, 5), 10);
    EXPECT_EQ(random.State, 0x847B0D0Cu);
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(At(0xFFFFFFFFu).NextInt(Max, Min), Max);
}

}  // namespace
