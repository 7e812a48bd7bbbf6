// The scene side of the game: the loaded scenes, the lifecycle of their objects and components,
// deferred destruction and asynchronous scene loading. The app calls the frame entry points in
// this order: BeginFrame, FixedUpdate (0..n times), Update, LateUpdate, EndOfFrame.
//
// Loading a scene by name replaces every loaded scene except the persistent one (which holds the
// objects marked to survive loads); it happens at the next BeginFrame, so it takes at least one
// frame. The new scene is built before the old ones are unloaded, and a scene that fails to build
// leaves the old ones in place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTime.h"
#include "engine/scene/TaskScheduler.h"

namespace Velmora::Scenes {

class SceneRuntime {
public:
    // Creates the objects of the named scene inside `scene` (without lifecycle callbacks); throws
    // when the scene cannot be built.
    using SceneBuilder = std::function<void(SceneRuntime& runtime, Scene& scene)>;

    SceneRuntime();
    ~SceneRuntime();
    SceneRuntime(const SceneRuntime&) = delete;
    SceneRuntime& operator=(const SceneRuntime&) = delete;

    // --- Scenes -------------------------------------------------------------------------------
    void SetSceneBuilder(SceneBuilder builder) { _builder = std::move(builder); }
    // Builds the named scene now and activates its objects. For start-up and tests; scripts load
    // through LoadSceneAsync. The whole load is a StopSignals activity: a stop signal ends the
    // process at once, naming the scene.
    Scene& LoadScene(const std::string& name);
    void LoadSceneAsync(std::string name) { _pendingLoad = std::move(name); }
    bool IsLoadPending() const { return !_pendingLoad.empty(); }
    // An empty scene, for objects made in code.
    Scene& CreateScene(std::string name);
    // Disables, then destroys every object of the scene, and removes it. Deferred to EndOfFrame
    // when asked from inside a callback.
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    Scene& PersistentScene() { return *_scenes.front(); }
    // The most recently loaded scene other than the persistent one, or null.
    Scene* ActiveScene() const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    // Raised when a scene's objects exist, before any of them gets a callback (baking hooks in
    // here). A listener that throws aborts the load.
    Core::Event<Scene&> SceneBuilt;
    // Raised after a scene's objects have received OnCreate and OnEnable.
    Core::Event<Scene&> SceneLoaded;
    // Raised before a scene's objects are disabled and destroyed.
    Core::Event<Scene&> SceneUnloading;

    // --- Objects ------------------------------------------------------------------------------
    // A new active object. Under a parent that is already live (or with `activate`) its
    // components get their callbacks as they are added; otherwise they wait for Activate.
    SceneObject& CreateObject(Scene& scene, std::string name, SceneObject* parent = nullptr);
    // Starts the lifecycle of an object tree that was built without callbacks.
    void Activate(SceneObject& root);
    // Requests destruction at the end of the frame (the object's children go with it).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Detaches the object to the top level and keeps it alive across scene loads.
    void MarkSurviveLoads(SceneObject& object);

    SceneObject* FindObject(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : _scenes)
            for (const auto& object : scene->_objects) {
                if (!includeInactive && !object->ActiveInHierarchy()) continue;
                if (T* found = object->GetComponent<T>()) return found;
            }
        return nullptr;
    }

    // --- Frame ----------------------------------------------------------------------------------
    SceneTime& Time() { return _time; }
    // Resumed once a frame, right after the scripts' updates.
    TaskScheduler& Tasks() { return _tasks; }
    void BeginFrame(float unscaledDelta);
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void EndOfFrame();

    // Internal: component state changes reported by SceneObject and Component.
    void Refresh(Component& component);
    void RefreshTree(SceneObject& root);
    void Attached(Component& component);

private:
    template <class F>
    void Each(SceneObject& root, F&& f);
    void RunStarts();
    template <void (Component::*Callback)()>
    void RunCallback(const char* name);
    void Invoke(Component& component, void (Component::*callback)(), const char* name);
    static void MarkDestroyRequested(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void UnloadNow(Scene& scene);
    void RemoveObjects(Scene& scene, const std::vector<SceneObject*>& objects);
    void Unlist(Component& component) { _live[component._liveSlot] = nullptr; }
    bool InCallback() const { return _callbackDepth > 0; }

    // Declared first so that it outlives the scenes, whose components' task scopes refer to it.
    TaskScheduler _tasks;
    std::vector<std::unique_ptr<Scene>> _scenes;  // [0] is the persistent scene
    SceneBuilder _builder;
    std::string _pendingLoad;
    std::vector<Scene*> _pendingUnloads;
    std::vector<Component*> _live;  // creation order; null where destroyed, compacted at EndOfFrame
    std::vector<Handle<Component>> _startQueue;
    std::vector<ObjectId> _destroyQueue;
    SceneTime _time;
    int _callbackDepth = 0;
};

}  // namespace Velmora::Scenes
