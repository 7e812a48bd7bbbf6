// Gives a scene object's entity a collider: bakes PhysicsCollider from the designer fields on an
// entity with a movable transform (the broadphase reads the transform to place the shape).
#pragma once

#include "engine/physics/PhysicsCollider.h"
#include "engine/scene/Baker.h"
#include "engine/scene/Component.h"

namespace Velmora::Physics {

class PhysicsColliderAuthoring final : public Scenes::Component {
public:
    ColliderShape Shape = PhysicsCollider{}.Shape;
    bool IsTrigger = PhysicsCollider{}.IsTrigger;
    float3 Center = PhysicsCollider{}.Center;
    float Radius = PhysicsCollider{}.Radius;
    float3 HalfExtents = PhysicsCollider{}.HalfExtents;
    float Height = PhysicsCollider{}.Height;
};

// Refuses a negative size of the chosen shape (naming the object and the field): its bounds would
// be inside out and it would silently miss every overlap.
class PhysicsColliderBaker final : public Scenes::Baker<PhysicsColliderAuthoring> {
public:
    void Bake(const PhysicsColliderAuthoring& authoring) override;
};

}  // namespace Velmora::Physics
