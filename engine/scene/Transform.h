// The pose of a scene object relative to its parent, and its place in the hierarchy. World values
// are derived from the parent chain on request (scene hierarchies are small and shallow).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Velmora::Scenes {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return *_owner; }
    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    Transform& Root();

    float3 LocalPosition = float3(0.0f);
    quaternion LocalRotation = Math::Identity();
    float3 LocalScale = float3(1.0f);

    float3 Position() const;
    quaternion Rotation() const;
    float3 LossyScale() const;
    void SetPosition(const float3& world);
    void SetRotation(const quaternion& world);

    float4x4 LocalToWorld() const;
    float3 TransformPoint(const float3& local) const;
    float3 InverseTransformPoint(const float3& world) const;
    // Forward is +Z, right is +X, up is +Y, rotated into world space.
    float3 Forward() const { return Rotation() * float3(0, 0, 1); }
    float3 Right() const { return Rotation() * float3(1, 0, 0); }
    float3 Up() const { return Rotation() * float3(0, 1, 0); }

    // Moves this transform under `parent` (null: to the scene root). With keepWorldPose the world
    // position, rotation and (as far as uniform scales allow) scale stay as they were.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    bool IsChildOf(const Transform& ancestor) const;

private:
    SceneObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Velmora::Scenes
