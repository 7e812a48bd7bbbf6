/*
 * Derives world poses by walking up the parent chain and converts world values back into local
 * ones. Nothing is cached, so a change to a parent shows in its descendants at the next call.
 * SetParent keeps the parent pointer and the parent's child list in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora::Scenes {

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

// Scales the rotation's columns, so a point is scaled, then rotated, then moved. With no parent or
// rotation, scale 2 and position (1,0,0), the point (1,0,0) lands at (3,0,0).
float4x4 Transform::LocalToWorld() const {
    float4x4 local = glm::mat4_cast(LocalRotation);
    local[0] *= LocalScale.x;
    local[1] *= LocalScale.y;
    local[2] *= LocalScale.z;
    local[3] = float4(LocalPosition, 1.0f);
    return _parent ? _parent->LocalToWorld() * local : local;
}

float3 Transform::Position() const { return _parent ? _parent->TransformPoint(LocalPosition) : LocalPosition; }

quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * LocalRotation : LocalRotation; }

float3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * LocalScale : LocalScale; }

float3 Transform::TransformPoint(const float3& local) const { return float3(LocalToWorld() * float4(local, 1.0f)); }

float3 Transform::InverseTransformPoint(const float3& world) const {
    return float3(glm::inverse(LocalToWorld()) * float4(world, 1.0f));
}

void Transform::SetPosition(const float3& world) {
    LocalPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const quaternion& world) {
    LocalRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : world;
}

// Counts a transform as its own child, which is how SetParent also refuses to put one under
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) throw std::logic_error("SetParent: a transform cannot become its own descendant");
    // The world pose has to be taken before relinking, since these getters go through the current
    // parent.
    const float3 position = Position();
    const quaternion rotation = Rotation();
    const float3 scale = LossyScale();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of world scale 4 becomes a local scale of 0.5.
        LocalScale = _parent ? scale / _parent->LossyScale() : scale;
    }
}

}  // namespace Velmora::Scenes
