// The baking of one authoring object: the entity of that object (made on first request, with or
// without a transform), the entities of other objects and templates it refers to, and the
// components its bakers add.
#pragma once

#include <string>

#include "engine/ecs/EntityManager.h"

namespace Velmora::Scenes {

class SceneBaker;
class SceneObject;

enum class TransformUsageFlags : uint32_t {
    None = 0,     // no position: the entity gets no transform components
    Dynamic = 1,  // moves at run time: LocalTransform and LocalToWorld
};

class BakingContext {
public:
    BakingContext(SceneBaker& baker, const SceneObject& object) : _baker(&baker), _object(&object) {}

    // The entity of the object being baked.
    Ecs::Entity GetEntity(TransformUsageFlags usage);
    // The entity of another object of the same scene (or template).
    Ecs::Entity GetEntity(const SceneObject& object, TransformUsageFlags usage);
    // The template entity baked from the template file at `path` (with its linked group).
    Ecs::Entity GetTemplateEntity(const std::string& path, TransformUsageFlags usage);

    const SceneObject& Object() const { return *_object; }
    // The file the object comes from (a scene's or a template's), for warnings; empty when the
    // object was made in code.
    std::string File() const;
    // A fresh seed in 0 .. 2^31 - 2 for a random generator (see SceneBaker::SetSeedSource).
    uint32_t NextSeed();
    Ecs::EntityManager& Manager() const;

    template <Ecs::ValueComponent T>
    void AddComponent(Ecs::Entity entity, const T& value) { Manager().AddComponentData(entity, value); }
    template <Ecs::BufferElement T>
    Ecs::DynamicBuffer<T> AddBuffer(Ecs::Entity entity) { return Manager().AddBuffer<T>(entity); }
    template <Ecs::Enableable T>
    void SetComponentEnabled(Ecs::Entity entity, bool enabled) { Manager().SetComponentEnabled<T>(entity, enabled); }

private:
    SceneBaker* _baker;
    const SceneObject* _object;
};

}  // namespace Velmora::Scenes
