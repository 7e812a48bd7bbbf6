// A scene object simulated by the physics world. Its shape is the solid (non-trigger) colliders on
// its object and below it, down to any other Rigidbody; with none it still moves, but touches
// nothing. The centre of mass is the object's origin; the inertia is that of the box bounding the
// colliders (a sphere of radius 0.5 without colliders).
//
// Each physics step, before simulating: a kinematic body is placed at its transform; a dynamic one
// is moved to its transform only when something else wrote the transform since the last step (a
// teleport; the velocity is kept). After the step a dynamic body's pose is written to its
// transform. Fields are read at every step, so they may change at any time.
//
// Velocities read back what the last step left (a kinematic body's comes from its movement).
// Forces and torques added between steps go into the next step (see ForceMode.h), so the velocity
// read right after AddForce does not show them yet. Without a physics world nothing moves, and
// the velocities set are kept for when one appears.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scenephysics/ForceMode.h"
#include "engine/scenephysics/RigidbodyConstraints.h"

namespace Velmora::ScenePhysics {

class PhysicsWorld;

class Rigidbody final : public Scenes::Component {
public:
    ~Rigidbody() override;

    float Mass = 1.0f;         // kilograms, read within [1e-7, 1e9] (not a number: 1)
    float Drag = 0.0f;         // velocity decays as e^(-Drag * t) besides everything else
    float AngularDrag = 0.05f;  // the same for the angular velocity
    bool UseGravity = true;
    bool IsKinematic = false;  // moved by its transform only; pushes dynamic bodies, feels nothing
    RigidbodyConstraints Constraints = RigidbodyConstraints::None;

    float3 LinearVelocity() const { return _linearVelocity; }
    void SetLinearVelocity(const float3& velocity) { _linearVelocity = velocity; }
    // Radians per second about each world axis.
    float3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const float3& velocity) { _angularVelocity = velocity; }

    void AddForce(const float3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const float3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    float EffectiveMass() const;

    PhysicsWorld* _world = nullptr;
    float3 _linearVelocity{0.0f};
    float3 _angularVelocity{0.0f};
    // What the next step adds, by how it scales with mass and step length.
    float3 _forceSum{0.0f};             // dv = sum / m * dt
    float3 _accelerationSum{0.0f};      // dv = sum * dt
    float3 _velocityChangeSum{0.0f};    // dv = sum (impulses already divided by the mass)
    float3 _torqueSum{0.0f};            // dw = I^-1 * sum * dt
    float3 _angularAccelerationSum{0.0f};
    float3 _angularImpulseSum{0.0f};    // dw = I^-1 * sum
    float3 _angularVelocityChangeSum{0.0f};
};

}  // namespace Velmora::ScenePhysics
