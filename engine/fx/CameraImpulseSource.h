// Shakes the cameras of its scene runtime: each GenerateImpulse hands one impulse of this shape to
// every active CameraImpulseListener of the runtime, which plays it from its next late update.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/fx/CameraImpulseShape.h"
#include "engine/fx/Random.h"
#include "engine/scene/Component.h"

namespace Velmora::Fx {

class CameraImpulseSource final : public Scenes::Component {
public:
    CameraImpulseShape Shape;
    // Direction and strength of GenerateImpulse(): each axis scales the shake along it.
    float3 DefaultVelocity{0.0f, -1.0f, 0.0f};
    // Fixes the noise of the impulses this source makes; 0 takes a fresh seed per source.
    uint32_t Seed = 0;

    void GenerateImpulse() { GenerateImpulse(DefaultVelocity); }
    void GenerateImpulseWithForce(float force) { GenerateImpulse(DefaultVelocity * force); }
    // A shape that makes no sense is logged as an error naming the object, and nothing shakes.
    void GenerateImpulse(const float3& velocity);

private:
    Random _random;
    bool _seeded = false;
};

}  // namespace Velmora::Fx
