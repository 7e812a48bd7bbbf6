/*
 * Checks the shape and velocity of a requested shake, then hands one impulse with a noise seed
 * from the source's own generator to the enabled listeners of its runtime.
 */
#include "engine/fx/CameraImpulseSource.h"

#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/fx/CameraImpulseListener.h"
#include "engine/scene/SceneObject.h"

namespace Velmora::Fx {

namespace {

// The atomic step gives sources without a fixed Seed different starting values.
uint64_t FreshSeed() {
    static std::atomic<uint64_t> next{0x2545f4914f6cdd1dULL};
    return next.fetch_add(0x9e3779b97f4a7c15ULL, std::memory_order_relaxed);
}

}  // namespace

void CameraImpulseSource::GenerateImpulse(const float3& velocity) {
    if (const std::string problem = Shape.Problem(); !problem.empty()) {
        Log::Error("CameraImpulseSource on '{}' cannot shake: {}", Owner().Name(), problem);
        return;
    }
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) {
        Log::Error("CameraImpulseSource on '{}' cannot shake: the velocity is not finite", Owner().Name());
        return;
    }
    // Seeding happens once, so later impulses continue the same sequence.
    if (!_seeded) {
        _random.Seed(Seed != 0 ? Seed : FreshSeed());
        _seeded = true;
    }
    // Drawn before the loop: listeners of one impulse share its noise.
    const uint32_t noiseSeed = _random.Next();
    for (CameraImpulseListener* listener : CameraImpulseListener::EnabledListeners())
        if (&listener->Runtime() == &Runtime()) listener->AddImpulse(Shape, velocity, noiseSeed);
}

}  // namespace Velmora::Fx
