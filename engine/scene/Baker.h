// Baking: turning an authoring object into components on its own entity. A baker is written per
// authoring type; the baking driver gives it a context for one object and calls Bake.
//
//   class HealthBaker final : public Baker<HealthAuthoring> {
//       void Bake(const HealthAuthoring& authoring) override {
//           const Ecs::Entity entity = GetEntity(TransformUsageFlags::Dynamic);
//           AddComponent(entity, HealthData{{}, authoring.Health, authoring.Health});
//       }
//   };
#pragma once

#include <cassert>

#include "engine/scene/BakingContext.h"

namespace Velmora::Scenes {

template <class TAuthoring>
class Baker {
public:
    virtual ~Baker() = default;
    virtual void Bake(const TAuthoring& authoring) = 0;

    // Bakes one authoring object into the context's entity.
    void Run(const TAuthoring& authoring, BakingContext& context) {
        _context = &context;
        Bake(authoring);
        _context = nullptr;
    }

protected:
    Ecs::Entity GetEntity(TransformUsageFlags usage) { return Context().GetEntity(usage); }
    // The entity of another object of the scene (or of the template being baked).
    Ecs::Entity GetEntity(const SceneObject& object, TransformUsageFlags usage) { return Context().GetEntity(object, usage); }
    // The template entity baked from a template file, with its linked group.
    Ecs::Entity GetTemplateEntity(const std::string& path, TransformUsageFlags usage) {
        return Context().GetTemplateEntity(path, usage);
    }
    const SceneObject& Object() { return Context().Object(); }
    std::string File() { return Context().File(); }
    uint32_t NextSeed() { return Context().NextSeed(); }

    template <Ecs::ValueComponent T>
    void AddComponent(Ecs::Entity entity, const T& value = {}) { Context().AddComponent(entity, value); }
    template <Ecs::BufferElement T>
    Ecs::DynamicBuffer<T> AddBuffer(Ecs::Entity entity) { return Context().template AddBuffer<T>(entity); }
    template <Ecs::Enableable T>
    void SetComponentEnabled(Ecs::Entity entity, bool enabled) { Context().template SetComponentEnabled<T>(entity, enabled); }
    // Lets a baker check what a template it refers to was baked with (templates bake in full on
    // first request).
    template <Ecs::Component T>
    bool HasComponent(Ecs::Entity entity) { return Context().Manager().template HasComponent<T>(entity); }
    // And the values it was baked with.
    template <Ecs::ValueComponent T>
    T GetComponent(Ecs::Entity entity) { return Context().Manager().template GetComponentData<T>(entity); }

private:
    BakingContext& Context() {
        assert(_context && "bakers add components only inside Bake");
        return *_context;
    }
    BakingContext* _context = nullptr;
};

}  // namespace Velmora::Scenes
