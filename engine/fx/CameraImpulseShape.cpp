/*
 * Computes a camera shake purely from shape, velocity, seed and age: an envelope that rises, holds
 * and falls scales four channels of value noise, three for the offset and one for the roll.
 * Nothing is kept between calls, so equal arguments give the same sample. Problem checks a shape's
 * numbers separately; Sample does not call it.
 */
#include "engine/fx/CameraImpulseShape.h"

#include <cmath>
#include <fmt/format.h>

namespace Velmora::Fx {

namespace {

float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

uint32_t Hash(uint32_t seed, uint32_t channel, int64_t lattice) {
    uint64_t x = (uint64_t(seed) << 32) ^ (uint64_t(channel) * 0x9e3779b97f4a7c15ULL) ^ uint64_t(lattice);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<uint32_t>(x);
}

float LatticeValue(uint32_t seed, uint32_t channel, int64_t lattice) {
    // The top 24 bits of the hash fit a float exactly: 0 maps to -1 and 16777215 to just under 1.
    return float(Hash(seed, channel, lattice) >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Value noise: seeded values at whole steps, eased in between, so the shake has no jumps.
float Noise(uint32_t seed, uint32_t channel, float x) {
    const float floor = std::floor(x);
    const int64_t i = static_cast<int64_t>(floor);
    const float f = Ease(x - floor);
    const float a = LatticeValue(seed, channel, i);
    const float b = LatticeValue(seed, channel, i + 1);
    return a + (b - a) * f;
}

// NaN fails the comparison, and isfinite turns away infinity.
bool NonNegative(float v) { return v >= 0.0f && std::isfinite(v); }

}  // namespace

std::string CameraImpulseShape::Problem() const {
    if (!NonNegative(Attack)) return fmt::format("Attack must be 0 or more seconds (is {})", Attack);
    if (!NonNegative(Sustain)) return fmt::format("Sustain must be 0 or more seconds (is {})", Sustain);
    if (!NonNegative(Decay)) return fmt::format("Decay must be 0 or more seconds (is {})", Decay);
    if (!NonNegative(Frequency)) return fmt::format("Frequency must be 0 or more (is {})", Frequency);
    if (!NonNegative(Amplitude)) return fmt::format("Amplitude must be 0 or more (is {})", Amplitude);
    if (!NonNegative(RollAmplitude)) return fmt::format("RollAmplitude must be 0 or more (is {})", RollAmplitude);
    return {};
}

namespace CameraImpulse {

float Envelope(const CameraImpulseShape& shape, float age) {
    // Written as a negation so that a NaN age also gives zero.
    if (!(age >= 0.0f) || age >= shape.Duration()) return 0.0f;
    if (age < shape.Attack) return Ease(age / shape.Attack);
    const float decayStart = shape.Attack + shape.Sustain;
    if (age < decayStart) return 1.0f;
    // With Attack 0.1, Sustain 0.2 and Decay 0.4, age 0.5 is 0.2 into the decay: 1 - 0.5 = 0.5,
    // which Ease leaves at 0.5.
    return Ease(1.0f - (age - decayStart) / shape.Decay);
}

CameraImpulseSample Sample(const CameraImpulseShape& shape, const float3& velocity, uint32_t noiseSeed, float age) {
    const float envelope = Envelope(shape, age);
    if (envelope == 0.0f) return {};
    const float x = age * shape.Frequency;
    const float3 noise(Noise(noiseSeed, 0, x), Noise(noiseSeed, 1, x), Noise(noiseSeed, 2, x));
    CameraImpulseSample sample;
    sample.Offset = velocity * noise * (shape.Amplitude * envelope);
    // Roll takes only the length of the velocity, so its direction does not matter here.
    sample.Roll = Noise(noiseSeed, 3, x) * shape.RollAmplitude * glm::length(velocity) * envelope;
    return sample;
}

}  // namespace CameraImpulse
}  // namespace Velmora::Fx
