// The physics of one scene runtime's objects, simulated with Bullet. Create one per runtime; the
// Rigidbody and Collider components of that runtime join it while they are active and enabled
// (those already enabled when it is created join at once). The app steps it from its physics hook:
//
//   ScenePhysics::PhysicsWorld physics(scenes);
//   physics.SetGroundPlane(0.0f);
//   loop.OnPhysicsStep([&physics](const Scenes::SceneTime& time) { physics.Step(time.FixedDeltaTime); });
//
// A step: kinematic bodies, teleported dynamic bodies and static colliders take their transforms'
// poses; forces added since the last step are applied; the world is simulated for the step; the
// dynamic bodies' poses go back to their transforms; then trigger events are sent.
//
// Trigger events. A pair is two enabled colliders that overlap (touching counts), at least one a
// trigger, not both part of the same rigid body. Each pair gets one event per step (enter, stay or
// exit, see ITriggerListener.h). Pairs are taken in the order their colliders joined the world:
// by the earlier-joined collider of the pair, then by the other. (A collider joins each time it is
// enabled with a world present; at world creation, those enabled already join in scene, object and
// component order.) For a pair, the earlier-joined collider's side is called first, then the
// other's. A side is the ITriggerListener components of the collider's object, in component order,
// then those of its attached rigid body's object when that is another object; only listeners that
// are active, enabled and not being destroyed are called. A listener may disable or destroy
// anything: the remaining events of a collider that stops being enabled are dropped. An exception
// from a listener is logged and the other listeners still run.
//
// Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace Velmora::Scenes {
class SceneRuntime;
}

namespace Velmora::ScenePhysics {

class CharacterController;
class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    // Throws std::logic_error when the runtime has a world already.
    explicit PhysicsWorld(Scenes::SceneRuntime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the runtime, or null.
    static PhysicsWorld* Of(const Scenes::SceneRuntime& runtime);

    // (0, -9.81, 0) unless set.
    float3 Gravity() const;
    void SetGravity(const float3& gravity);
    // An endless static floor facing up at this world height, or none (the default).
    void SetGroundPlane(std::optional<float> height);
    std::optional<float> GroundPlane() const;

    // Advances the simulation by one step of `deltaTime` seconds (nothing happens for 0 or less).
    // Throws std::logic_error when called from a trigger listener of the same world.
    void Step(float deltaTime);

    // What the world holds now.
    int BodyCount() const;
    int ColliderCount() const;

    // Internal: the components join and leave through these.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The part of `motion` the character can make from where it stands.
    float3 MoveCharacter(CharacterController& character, const float3& motion);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Velmora::ScenePhysics
