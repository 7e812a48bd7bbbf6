// The baking of one authoring object: its entity (made on first request, with or without a
// transform) and the components its bakers add to it.
#pragma once

#include "engine/ecs/EntityManager.h"
#include "engine/ecs/TransformComponents.h"

namespace Velmora::Scenes {

enum class TransformUsageFlags : uint32_t {
    None = 0,     // no position: the entity gets no transform components
    Dynamic = 1,  // moves at run time: LocalTransform and LocalToWorld
};

class BakingContext {
public:
    // `pose` is the authoring object's world pose, used when a baker asks for a transform.
    explicit BakingContext(Ecs::EntityManager& manager, Ecs::LocalTransform pose = {})
        : _manager(&manager), _pose(pose) {}

    Ecs::Entity GetEntity(TransformUsageFlags usage) {
        if (_entity.IsNull()) _entity = _manager->CreateEntity();
        if (usage == TransformUsageFlags::Dynamic && !_manager->HasComponent<Ecs::LocalTransform>(_entity)) {
            _manager->AddComponentData(_entity, _pose);
            _manager->AddComponentData(_entity, Ecs::LocalToWorld{{}, Math::TRS(_pose.Position, _pose.Rotation, _pose.Scale)});
        }
        return _entity;
    }
    // The entity baked so far, or null when no baker asked for one.
    Ecs::Entity Entity() const { return _entity; }

    template <Ecs::ValueComponent T>
    void AddComponent(Ecs::Entity entity, const T& value) { _manager->AddComponentData(entity, value); }
    template <Ecs::BufferElement T>
    Ecs::DynamicBuffer<T> AddBuffer(Ecs::Entity entity) { return _manager->AddBuffer<T>(entity); }
    template <Ecs::Enableable T>
    void SetComponentEnabled(Ecs::Entity entity, bool enabled) { _manager->SetComponentEnabled<T>(entity, enabled); }

private:
    Ecs::EntityManager* _manager;
    Ecs::LocalTransform _pose;
    Ecs::Entity _entity;
};

}  // namespace Velmora::Scenes
