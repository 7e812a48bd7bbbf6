// Implemented by scene components that want to hear about trigger overlaps. The physics world
// calls it on the listeners of both colliders of an overlapping pair in which at least one is a
// trigger, once per physics step, after the step:
//   OnTriggerEnter  the first step the two overlap
//   OnTriggerStay   every later step they still overlap
//   OnTriggerExit   the first step the pair is over (apart again, or neither a trigger any more)
//                   while both stay enabled; a collider disabled or destroyed ends its pairs
//                   silently
// `other` is the collider on the far side of the pair. See PhysicsWorld.h for who is called and in
// what order.
//
//   class Sensor : public Scenes::Component, public ScenePhysics::ITriggerListener {
//       void OnTriggerEnter(ScenePhysics::Collider& other) override { ... }
//   };
#pragma once

namespace Velmora::ScenePhysics {

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Velmora::ScenePhysics
