// RandomGenerator: the per-entity 32-bit xorshift generator that RandomData carries. Systems copy it
// out of the component, draw, and store it back, so an entity's sequence runs on from frame to
// frame. Every draw returns a value computed from the state before the step, then steps once;
// results are bit-exact across platforms (only integer maths and exactly representable floats).
//
//   RandomGenerator random = RandomGenerator::FromSeed(seed);
//   const float angle = random.NextFloat(0.0f, 6.2831855f);
//
// A zero state is a generator that only ever yields 0; templates whose copies get their
// generator set later (limbs) hold one until then. FromSeed gives zero only for n = 2^32 - 1,
// which a baker's fresh seed (below 2^31) plus an entity's index and version never reaches.
#pragma once

#include <cstdint>

namespace Velmora::Components {

struct RandomGenerator {
    uint32_t State = 0;

    static constexpr uint32_t Step(uint32_t s) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }

    // Spreads a small or sequential seed over all 32 bits, so neighbouring seeds give unrelated
    // sequences. Only n = 2^32 - 1 maps to 0.
    static constexpr uint32_t Hash(uint32_t n) {
        uint32_t h = n + 62u;
        h = (h ^ 61u) ^ (h >> 16);
        h *= 9u;
        h ^= h >> 4;
        h *= 0x27D4EB2Du;
        h ^= h >> 15;
        return h;
    }

    static constexpr RandomGenerator FromSeed(uint32_t n) { return RandomGenerator{Step(Hash(n))}; }

    // The raw state before the step.
    constexpr uint32_t NextState() {
        const uint32_t s = State;
        State = Step(State);
        return s;
    }

    // In [0, 1): the upper 23 bits as a fraction, so 1 is never reached.
    constexpr float NextFloat() { return float(NextState() >> 9) * (1.0f / 8388608.0f); }
    // In [a, b).
    constexpr float NextFloat(float a, float b) { return a + (b - a) * NextFloat(); }

    // In [a, b), by the 64-bit product of the state and the range; a == b yields a. An inverted
    // range (b < a) would wrap to values outside both bounds, so it is treated as empty and yields
    // a as well (a designer's MinDamage above MaxDamage must not turn into a huge or negative hit).
    constexpr int32_t NextInt(int32_t a, int32_t b) {
        const uint32_t s = NextState();
        if (b <= a) return a;
        const uint32_t range = uint32_t(b) - uint32_t(a);
        return int32_t(uint32_t(a) + uint32_t((uint64_t(s) * range) >> 32));
    }

    friend constexpr bool operator==(const RandomGenerator&, const RandomGenerator&) = default;
};

}  // namespace Velmora::Components
