// The transform of an entity. LocalTransform is what game code writes: position, rotation and
// uniform scale, relative to the Parent entity when there is one. LocalToWorld is what
// LocalToWorldSystem derives from them each frame and what drawing and world-space queries read.
// An entity gets a LocalToWorld only if it carries the component.
#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/ComponentKinds.h"

namespace Velmora::Ecs {

struct LocalTransform : IComponentData {
    float3 Position{0.0f};
    quaternion Rotation = Math::Identity();
    float Scale = 1.0f;

    static LocalTransform FromPosition(const float3& position) {
        LocalTransform transform;
        transform.Position = position;
        return transform;
    }
    float4x4 ToMatrix() const { return Math::TRS(Position, Rotation, Scale); }
};

struct LocalToWorld : IComponentData {
    float4x4 Value{1.0f};

    float3 Position() const { return float3(Value[3]); }
    // The world direction of local +Z, unit length even under scale.
    float3 Forward() const { return glm::normalize(float3(Value[2])); }
};

struct Parent : IComponentData {
    Entity Value;
    void VisitEntities(auto&& visit) { visit(Value); }
};

}  // namespace Velmora::Ecs
