/*
 * Keeps the list of enabled listeners that impulses are sent to, and turns each listener's running
 * impulses into one offset and one roll per late update. AddImpulse only stamps an impulse with
 * the listener's own clock; OnLateUpdate advances that clock and does the sampling.
 */
#include "engine/fx/CameraImpulseListener.h"

#include <algorithm>

#include "engine/scene/SceneRuntime.h"

namespace Velmora::Fx {

namespace {

std::vector<CameraImpulseListener*>& Registry() {
    static std::vector<CameraImpulseListener*> listeners;
    return listeners;
}

}  // namespace

CameraImpulseListener::~CameraImpulseListener() {
    if (_registered) std::erase(Registry(), this);
}

// The span views the live vector, so enabling or disabling a listener while walking it can
// invalidate the walk.
std::span<CameraImpulseListener* const> CameraImpulseListener::EnabledListeners() { return Registry(); }

quaternion CameraImpulseListener::Rotation() const {
    if (_roll == 0.0f) return Math::Identity();
    return glm::angleAxis(glm::radians(_roll), float3(0.0f, 0.0f, 1.0f));
}

void CameraImpulseListener::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
}

void CameraImpulseListener::OnDisable() {
    if (_registered) {
        std::erase(Registry(), this);
        _registered = false;
    }
    // Dropped so that a camera enabled again starts still instead of resuming old shakes.
    _impulses.clear();
    _offset = float3(0.0f);
    _roll = 0.0f;
}

void CameraImpulseListener::AddImpulse(const CameraImpulseShape& shape, const float3& velocity, uint32_t noiseSeed) {
    _impulses.push_back({shape, velocity, noiseSeed, _clock});
}

void CameraImpulseListener::OnLateUpdate() {
    _clock += Runtime().Time().DeltaTime;
    float3 offset(0.0f);
    float roll = 0.0f;
    for (const Impulse& impulse : _impulses) {
        const float age = float(_clock - impulse.Start);
        const CameraImpulseSample sample = CameraImpulse::Sample(impulse.Shape, impulse.Velocity, impulse.NoiseSeed, age);
        offset += sample.Offset;
        roll += sample.Roll;
    }
    // Erasing after the sum loses nothing: Envelope uses the same age limit, so an impulse removed
    // here has just added zero.
    std::erase_if(_impulses, [this](const Impulse& i) { return float(_clock - i.Start) >= i.Shape.Duration(); });
    // Summed from zero each frame rather than nudged, so the camera cannot drift.
    _offset = _impulses.empty() ? float3(0.0f) : offset * Gain;
    _roll = _impulses.empty() ? 0.0f : roll * Gain;
}

}  // namespace Velmora::Fx
