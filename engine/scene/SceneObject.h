// A scene object: a named node of a scene with a transform, an active flag and components. Its
// scene owns it; children are other objects of the same scene whose transforms hang below its
// transform. Create, destroy and activate objects through the scene runtime so that components
// receive their lifecycle callbacks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Velmora::Scenes {

class Scene;

class SceneObject final : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }
    SceneRuntime& Runtime() const;
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    SceneObject* Parent() const { return _transform.Parent() ? &_transform.Parent()->Owner() : nullptr; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Calls OnCreate/OnEnable or OnDisable on the components whose state changes.
    void SetActive(bool active);
    bool IsDestroyRequested() const { return _destroyRequested; }
    // True once the runtime has started the lifecycle of the object's tree: components added now
    // get their callbacks at once.
    bool LifecycleStarted() const { return _dispatched; }
    // Kept alive (and moved to the runtime's persistent scene) when other scenes load.
    bool SurvivesLoads() const { return _survivesLoads; }

    // Adds a component; on an active object it receives OnCreate and OnEnable at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive, true);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive, false);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // A descendant by relative path ("Arm/Hand"), or null.
    SceneObject* FindChild(std::string_view path) const;
    std::vector<SceneObject*> ChildObjects() const;

private:
    friend class Component;
    friend class SceneRuntime;
    friend class Scene;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                out.push_back(found);
                if (firstOnly) return;
            }
        }
        for (const Transform* child : _transform.Children()) {
            child->Owner().CollectInChildren(out, includeInactive, firstOnly);
            if (firstOnly && !out.empty()) return;
        }
    }

    Scene* _scene;
    std::string _name;
    Transform _transform;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _survivesLoads = false;
    bool _dispatched = false;  // lifecycle callbacks flow once the object has been activated
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Velmora::Scenes
