// The designer-set values an emitter draws its particles from: ranges picked per particle at
// birth, bursts on the emitter's clock, and keyed curves over a particle's life (its age divided
// by its lifetime, 0 at birth and 1 at death).
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Velmora::Fx {

// A value picked evenly between Min and Max for each particle (Min itself when they are equal).
struct ParticleRange {
    float Min = 1.0f;
    float Max = 1.0f;
};

// Count particles at once when the emitter's clock passes Time (seconds into each cycle).
struct ParticleBurst {
    float Time = 0.0f;
    int Count = 0;
};

// Multiplies the particle's start size at this point of its life.
struct ParticleSizeKey {
    float Time = 0.0f;
    float Size = 1.0f;
};

// Colour and alpha (straight) at this point of a particle's life.
struct ParticleColorKey {
    float Time = 0.0f;
    float4 Color{1.0f};
};

namespace ParticleCurves {

// Keys are in ascending Time; between two keys the value runs linearly, before the first and
// after the last it holds. No keys at all give 1 (white for colours).
template <class Key, class Value>
Value Evaluate(std::span<const Key> keys, float t, Value Key::*member, Value none) {
    if (keys.empty()) return none;
    if (t <= keys.front().Time) return keys.front().*member;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t > b.Time) continue;
        const Key& a = keys[i - 1];
        const float span = b.Time - a.Time;
        const float f = span > 0.0f ? (t - a.Time) / span : 1.0f;
        return a.*member + (b.*member - a.*member) * f;
    }
    return keys.back().*member;
}

inline float Size(std::span<const ParticleSizeKey> keys, float t) {
    return Evaluate(keys, t, &ParticleSizeKey::Size, 1.0f);
}

inline float4 Color(std::span<const ParticleColorKey> keys, float t) {
    return Evaluate(keys, t, &ParticleColorKey::Color, float4(1.0f));
}

}  // namespace ParticleCurves
}  // namespace Velmora::Fx
