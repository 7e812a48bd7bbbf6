// How one camera impulse moves the camera over time. Its strength follows an envelope: it rises
// over Attack seconds, holds for Sustain, falls over Decay and is exactly 0 from then on. Under
// the envelope the camera is shaken by smooth noise of Frequency (changes per second) in
// [-1, 1] per axis, scaled per axis by the impulse's velocity and by Amplitude (world units), and
// rolled by up to RollAmplitude degrees times the velocity's length.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace Velmora::Fx {

struct CameraImpulseShape {
    float Attack = 0.05f;
    float Sustain = 0.1f;
    float Decay = 0.25f;
    float Frequency = 15.0f;
    float Amplitude = 0.15f;
    float RollAmplitude = 0.0f;

    float Duration() const { return Attack + Sustain + Decay; }
    // The first setting that makes no sense, or an empty string.
    std::string Problem() const;
};

struct CameraImpulseSample {
    float3 Offset{0.0f};
    float Roll = 0.0f;  // degrees
};

namespace CameraImpulse {

// 0 before the impulse and from its Duration on, 1 while it sustains, eased in between.
float Envelope(const CameraImpulseShape& shape, float age);

// What one impulse adds `age` seconds after it began; `noiseSeed` picks its noise.
CameraImpulseSample Sample(const CameraImpulseShape& shape, const float3& velocity, uint32_t noiseSeed, float age);

}  // namespace CameraImpulse
}  // namespace Velmora::Fx
