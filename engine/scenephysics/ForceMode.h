// How Rigidbody::AddForce and AddTorque read their vector. Over one step of length dt, for a body
// of mass m (inertia I for torques):
//   Force           a push lasting the next step: dv = f / m * dt      (dw = I^-1 * t * dt)
//   Acceleration    as Force, mass ignored:       dv = f * dt          (dw = t * dt)
//   Impulse         at once:                      dv = f / m           (dw = I^-1 * t)
//   VelocityChange  at once, mass ignored:        dv = f               (dw = t)
#pragma once

#include <cstdint>

namespace Velmora::ScenePhysics {

enum class ForceMode : uint8_t {
    Force = 0,
    Acceleration = 1,
    Impulse = 2,
    VelocityChange = 3,
};

}  // namespace Velmora::ScenePhysics
