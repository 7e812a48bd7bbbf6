// The effects' own random numbers: a small PCG generator, so that a seeded emitter or camera
// impulse gives the same figures on every platform and standard library (the std distributions
// are not specified bit for bit).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace Velmora::Fx {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed) {
        _state = 0;
        Next();
        _state += seed;
        Next();
    }

    uint32_t Next() {
        const uint64_t old = _state;
        _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
    }

    // [0, 1)
    float Value() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
    // [min, max]; min when both are equal.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // A direction spread evenly over the unit sphere.
    float3 OnUnitSphere() {
        const float z = Range(-1.0f, 1.0f);
        const float angle = Range(0.0f, 6.28318530718f);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {r * std::cos(angle), r * std::sin(angle), z};
    }

    // A point spread evenly through the unit ball.
    float3 InUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

private:
    uint64_t _state = 0;
};

}  // namespace Velmora::Fx
