// Sits on the camera object and adds up the live camera impulses of its runtime. It does not move
// the camera: the camera adds Offset() to its position (world units) and turns by Rotation() (a
// roll about its own forward axis, applied on its right: rotation * Rotation()) when it renders,
// so whatever places the camera (a follow rig) is never fought and nothing accumulates. Both are
// computed afresh in each late update from the impulses still running, so once the last impulse
// has ended the offset is exactly zero and the rotation exactly the identity.
//
// An impulse made in a frame's update is first sampled in that frame's late update at the age of
// one frame (one made after that late update, in the next frame's); ages advance by the scaled
// frame time, so a paused game holds the shake.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fx/CameraImpulseShape.h"
#include "engine/scene/Component.h"

namespace Velmora::Fx {

class CameraImpulseListener final : public Scenes::Component {
public:
    ~CameraImpulseListener() override;

    // Scales every impulse this camera feels; 0 turns the shake off.
    float Gain = 1.0f;

    float3 Offset() const { return _offset; }
    float Roll() const { return _roll; }  // degrees
    quaternion Rotation() const;
    int ImpulseCount() const { return static_cast<int>(_impulses.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // Internal, for the sources.
    void AddImpulse(const CameraImpulseShape& shape, const float3& velocity, uint32_t noiseSeed);
    static std::span<CameraImpulseListener* const> EnabledListeners();

private:
    struct Impulse {
        CameraImpulseShape Shape;
        float3 Velocity;
        uint32_t NoiseSeed;
        double Start;
    };

    std::vector<Impulse> _impulses;
    double _clock = 0.0;
    float3 _offset{0.0f};
    float _roll = 0.0f;
    bool _registered = false;
};

}  // namespace Velmora::Fx
