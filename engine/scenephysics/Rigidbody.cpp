/*
 * Joins a body to its runtime's physics world and takes it out again when disabled or destroyed,
 * and sorts added forces and torques into sums that wait for the next step.
 */
#include "engine/scenephysics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/scenephysics/PhysicsWorld.h"

namespace Velmora::ScenePhysics {

Rigidbody::~Rigidbody() {
    if (_world) _world->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(Runtime())) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Remove(*this);
}

// A zero or negative mass would make the solver treat the body as immovable or explode it.
float Rigidbody::EffectiveMass() const { return std::isnan(Mass) ? 1.0f : std::clamp(Mass, 1e-7f, 1e9f); }

void Rigidbody::AddForce(const float3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: _forceSum += force; break;
        case ForceMode::Acceleration: _accelerationSum += force; break;
        // Divided by the mass at the time of the call, so a later change of Mass does not rescale
        // it: an impulse of 10 at Mass 2 adds 5.
        case ForceMode::Impulse: _velocityChangeSum += force / EffectiveMass(); break;
        case ForceMode::VelocityChange: _velocityChangeSum += force; break;
    }
}

void Rigidbody::AddTorque(const float3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: _torqueSum += torque; break;
        case ForceMode::Acceleration: _angularAccelerationSum += torque; break;
        // Kept undivided, unlike the linear impulse, because the inertia comes from the colliders
        // and this class does not hold it.
        case ForceMode::Impulse: _angularImpulseSum += torque; break;
        case ForceMode::VelocityChange: _angularVelocityChangeSum += torque; break;
    }
}

}  // namespace Velmora::ScenePhysics
