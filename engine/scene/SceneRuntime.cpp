/*
 * Drives components through their lifecycle callbacks and builds, swaps and frees the scenes that
 * own them. Refresh is the step that compares a component's flags with the state it should be in
 * and makes the missing calls; activation, attaching and SetActive lead to it. Frame callbacks run
 * over _live, a flat list that holds null where a component has gone. Destroy only marks and
 * queues, and EndOfFrame does the freeing, so that components are not freed under the frame
 * callbacks that asked for it.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StopSignals.h"

namespace Velmora::Scenes {

namespace {

// Depth first, parent before children, over a snapshot of each child list so that callbacks may
// add children while the walk goes on.
template <class F>
void Walk(SceneObject& object, F& f) {
    f(object);
    // Taken after f has run, so children that f adds to this very object are still visited.
    const std::vector<SceneObject*> children = object.ChildObjects();
    for (SceneObject* child : children) Walk(*child, f);
}

// Takes `objects` out of the scene's list in one pass, keeping the order of the rest, and hands
// them back in the order given: a whole scene's objects leave in time linear in their number.
std::vector<std::unique_ptr<SceneObject>> TakeObjects(std::vector<std::unique_ptr<SceneObject>>& all,
                                                      const std::vector<SceneObject*>& objects) {
    // With all = [A, B, C, D] and objects = [C, A], A goes to taken[1], B moves to slot 0, C goes
    // to taken[0] and D moves to slot 1. The list ends as [B, D] and the result is [C, A].
    std::unordered_map<const SceneObject*, size_t> order;
    order.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) order.emplace(objects[i], i);
    std::vector<std::unique_ptr<SceneObject>> taken(objects.size());
    size_t kept = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (const auto it = order.find(all[i].get()); it != order.end()) taken[it->second] = std::move(all[i]);
        else if (kept++ != i) all[kept - 1] = std::move(all[i]);
    }
    all.resize(kept);
    return taken;
}

}  // namespace

SceneRuntime::SceneRuntime() { _scenes.push_back(std::make_unique<Scene>(*this, "Persistent")); }

SceneRuntime::~SceneRuntime() {
    // Backwards, so that erasing the last scene leaves the lower indices valid and the persistent
    // scene goes last.
    for (size_t i = _scenes.size(); i-- > 0;) UnloadNow(*_scenes[i]);
}

template <class F>
void SceneRuntime::Each(SceneObject& root, F&& f) {
    Walk(root, f);
}

void SceneRuntime::Invoke(Component& component, void (Component::*callback)(), const char* name) {
    // While the depth is above zero, UnloadScene queues its request instead of freeing a component
    // whose callback is still on the stack. A std::exception is logged here, so one failing
    // component does not keep the others from their callbacks.
    ++_callbackDepth;
    try {
        (component.*callback)();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on '{}' threw: {}", name, typeid(component).name(), component.Owner().Name(), e.what());
    }
    --_callbackDepth;
}

// --- Lifecycle state ------------------------------------------------------------------------------

void SceneRuntime::Refresh(Component& c) {
    SceneObject& owner = c.Owner();
    if (!owner._dispatched) return;
    const bool active = owner.ActiveInHierarchy() && !c._destroyRequested;
    if (active && !c._created) {
        // The flag is set before the call, here and for enabling below, so that a callback that
        // leads back into Refresh does not trigger the same callback again.
        c._created = true;
        Invoke(c, &Component::OnCreate, "OnCreate");
    }
    // Worked out afresh, because OnCreate may have deactivated the object, disabled the component
    // or asked for its destruction.
    const bool enabled = owner.ActiveInHierarchy() && c._enabled && !c._destroyRequested;
    if (enabled && !c._isEnabledNow) {
        c._isEnabledNow = true;
        Invoke(c, &Component::OnEnable, "OnEnable");
        // OnStart runs once in a component's life. The queued flag keeps a component that is
        // disabled and enabled again before its start from entering the queue twice.
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.push_back(Handle<Component>(&c));
        }
    } else if (!enabled && c._isEnabledNow) {
        c._isEnabledNow = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
    }
}

void SceneRuntime::RefreshTree(SceneObject& root) {
    Each(root, [this](SceneObject& object) {
        // Index loop: a callback may add components to the object being walked.
        for (size_t i = 0; i < object._components.size(); ++i) Refresh(*object._components[i]);
    });
}

void SceneRuntime::Attached(Component& component) {
    // The slot is the index the component is about to get in _live; Unlist uses it to clear the
    // entry without a search.
    component._liveSlot = _live.size();
    _live.push_back(&component);
    SceneObject& owner = component.Owner();
    if (owner._dispatched) Refresh(component);
}

void SceneRuntime::Activate(SceneObject& root) {
    // The whole tree is marked before the first callback, so a parent's OnCreate that adds a
    // component to a child or activates one takes effect at once.
    Each(root, [](SceneObject& object) { object._dispatched = true; });
    RefreshTree(root);
}

// --- Objects --------------------------------------------------------------------------------------

SceneObject& SceneRuntime::CreateObject(Scene& scene, std::string name, SceneObject* parent) {
    if (parent && &parent->GetScene() != &scene) throw std::logic_error("CreateObject: the parent belongs to another scene");
    scene._objects.push_back(std::make_unique<SceneObject>(scene, std::move(name)));
    SceneObject& object = *scene._objects.back();
    if (parent) {
        object.GetTransform().SetParent(&parent->GetTransform(), false);
        object._dispatched = parent->_dispatched;
    }
    return object;
}

// A component on its way out gets no more callbacks, and a resumed task is one: ending its tasks
// at the request keeps one that was waiting from running on a component that is about to go.
void SceneRuntime::MarkDestroyRequested(Component& component) {
    component._destroyRequested = true;
    if (component._tasks) component._tasks->Cancel();
}

void SceneRuntime::Destroy(SceneObject& object) {
    if (object._destroyRequested) return;
    Each(object, [](SceneObject& o) {
        // Marking the whole tree now stops its frame callbacks for the rest of this frame. It also
        // makes a later Destroy of a child return early, so the child is not queued a second time.
        for (auto& c : o._components) MarkDestroyRequested(*c);
        o._destroyRequested = true;
    });
    _destroyQueue.push_back(object.Id());
}

void SceneRuntime::Destroy(Component& component) {
    if (component._destroyRequested) return;
    MarkDestroyRequested(component);
    _destroyQueue.push_back(component.Id());
}

void SceneRuntime::MarkSurviveLoads(SceneObject& object) {
    // The parent link is cut first, since the object is about to change scenes and its old parent
    // stays behind.
    object.GetTransform().SetParent(nullptr, true);
    object._survivesLoads = true;
    Scene& from = object.GetScene();
    Scene& to = PersistentScene();
    if (&from == &to) return;
    std::vector<SceneObject*> moving;
    Each(object, [&](SceneObject& o) { moving.push_back(&o); });
    // Ownership of the whole subtree moves, and each object's scene pointer must follow it,
    // because Runtime() and removal go through that pointer.
    for (std::unique_ptr<SceneObject>& o : TakeObjects(from._objects, moving)) {
        o->_scene = &to;
        to._objects.push_back(std::move(o));
    }
}

SceneObject* SceneRuntime::FindObject(std::string_view name) const {
    for (const auto& scene : _scenes)
        for (const auto& object : scene->_objects)
            if (object->Name() == name && object->ActiveInHierarchy()) return object.get();
    return nullptr;
}

void SceneRuntime::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> tree;
    Each(object, [&](SceneObject& o) { tree.push_back(&o); });
    // Every OnDisable in the tree runs before the first OnDestroy. OnDestroy goes only to
    // components that received OnCreate, so one on a never activated object is freed silently.
    for (SceneObject* o : tree)
        for (auto& c : o->_components)
            if (c->_isEnabledNow) {
                c->_isEnabledNow = false;
                Invoke(*c, &Component::OnDisable, "OnDisable");
            }
    for (SceneObject* o : tree)
        for (auto& c : o->_components)
            if (c->_created) Invoke(*c, &Component::OnDestroy, "OnDestroy");
    object.GetTransform().SetParent(nullptr, false);
    RemoveObjects(object.GetScene(), tree);
}

void SceneRuntime::DestroyNow(Component& component) {
    if (component._isEnabledNow) {
        component._isEnabledNow = false;
        Invoke(component, &Component::OnDisable, "OnDisable");
    }
    if (component._created) Invoke(component, &Component::OnDestroy, "OnDestroy");
    auto& list = component.Owner()._components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    // Must come before the erase, which frees the component that holds the slot number.
    Unlist(component);
    list.erase(it);
}

void SceneRuntime::RemoveObjects(Scene& scene, const std::vector<SceneObject*>& objects) {
    for (SceneObject* o : objects)
        for (auto& c : o->_components) Unlist(*c);
    // Detach children from the doomed tree before freeing, so no transform points at freed memory.
    std::vector<std::unique_ptr<SceneObject>> doomed = TakeObjects(scene._objects, objects);
    // A tree is collected parent first, so walking it backwards detaches children before their
    // parents.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) (*it)->GetTransform().SetParent(nullptr, false);
    doomed.clear();
}

// --- Scenes ---------------------------------------------------------------------------------------

Scene& SceneRuntime::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(*this, std::move(name)));
    return *_scenes.back();
}

Scene* SceneRuntime::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

Scene* SceneRuntime::ActiveScene() const { return _scenes.size() > 1 ? _scenes.back().get() : nullptr; }

Scene& SceneRuntime::LoadScene(const std::string& name) {
    if (!_builder) throw std::logic_error("LoadScene: no scene builder is set");
    // A load is no frame: a stop signal must not wait for it to end.
    const Core::StopSignals::Activity loading("loading scene '" + name + "'");
    // Held outside _scenes while it is built, so a failure leaves the loaded scenes untouched and
    // lookups do not see a half-built scene.
    auto scene = std::make_unique<Scene>(*this, name);
    try {
        _builder(*this, *scene);  // throws for a bad scene, before anything lives
        SceneBuilt.Invoke(*scene);
    } catch (...) {
        // No callback has run; let listeners take back what they made of the half-built scene,
        // then drop its objects.
        try {
            SceneUnloading.Invoke(*scene);
        } catch (const std::exception& e) {
            Log::Error("cleaning up the failed load of '{}': {}", name, e.what());
        }
        std::vector<SceneObject*> all;
        for (const auto& o : scene->_objects) all.push_back(o.get());
        // Clears the components' entries in _live before the scene is freed during unwinding;
        // otherwise the next frame pass would read dangling pointers.
        RemoveObjects(*scene, all);
        throw;
    }
    // The new scene is added only after this loop, which would otherwise unload it too. It is in
    // the list before activation, so its callbacks can already find it through FindScene and
    // ActiveScene.
    for (size_t i = _scenes.size(); i-- > 1;) UnloadNow(*_scenes[i]);
    _scenes.push_back(std::move(scene));
    Scene& loaded = *_scenes.back();
    for (SceneObject* root : loaded.RootObjects()) Activate(*root);
    SceneLoaded.Invoke(loaded);
    return loaded;
}

void SceneRuntime::UnloadScene(Scene& scene) {
    if (&scene == &PersistentScene()) throw std::logic_error("UnloadScene: the persistent scene stays loaded");
    if (InCallback()) {
        // Queued once however often it is asked for, as the scene is freed by the first unload.
        if (std::find(_pendingUnloads.begin(), _pendingUnloads.end(), &scene) == _pendingUnloads.end())
            _pendingUnloads.push_back(&scene);
        return;
    }
    UnloadNow(scene);
}

void SceneRuntime::UnloadNow(Scene& scene) {
    SceneUnloading.Invoke(scene);
    const std::vector<SceneObject*> roots = scene.RootObjects();
    for (SceneObject* root : roots) {
        Each(*root, [this](SceneObject& o) {
            for (auto& c : o._components)
                if (c->_isEnabledNow) {
                    c->_isEnabledNow = false;
                    Invoke(*c, &Component::OnDisable, "OnDisable");
                }
        });
    }
    for (SceneObject* root : roots) {
        Each(*root, [this](SceneObject& o) {
            for (auto& c : o._components)
                if (c->_created) Invoke(*c, &Component::OnDestroy, "OnDestroy");
        });
    }
    std::vector<SceneObject*> all;
    for (const auto& o : scene._objects) all.push_back(o.get());
    RemoveObjects(scene, all);
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    // The persistent scene loses its objects but keeps its place at index 0, on which
    // PersistentScene relies. For any other scene the reference is dead after this line.
    if (it != _scenes.end() && it != _scenes.begin()) _scenes.erase(it);
}

// --- Frame ----------------------------------------------------------------------------------------

void SceneRuntime::BeginFrame(float unscaledDelta) {
    _time.UnscaledDeltaTime = unscaledDelta;
    // With a delta of 0.02 and a TimeScale of 0.5, DeltaTime is 0.01: UnscaledTime grows by 0.02
    // and Time by 0.01.
    _time.DeltaTime = unscaledDelta * _time.TimeScale;
    _time.UnscaledTime += unscaledDelta;
    _time.Time += _time.DeltaTime;
    ++_time.FrameCount;
    if (_pendingLoad.empty()) return;
    // Cleared before loading, so a failed load is not retried every frame, and a load requested by
    // a callback during this one is kept for the next frame.
    const std::string name = std::exchange(_pendingLoad, {});
    try {
        LoadScene(name);
    } catch (const std::exception& e) {
        Log::Error("loading scene '{}' failed: {}", name, e.what());
    }
}

void SceneRuntime::RunStarts() {
    while (!_startQueue.empty()) {
        // The queue is swapped out because OnStart may enable further components; the outer loop
        // starts those in the same call.
        const std::vector<Handle<Component>> batch = std::exchange(_startQueue, {});
        for (const Handle<Component>& handle : batch) {
            Component* c = handle.Get();
            if (!c) continue;
            // Cleared even when the start is skipped, so a component that is disabled now can
            // queue again when it is next enabled.
            c->_startQueued = false;
            if (!c->_isEnabledNow || c->_started || c->_destroyRequested) continue;
            c->_started = true;
            Invoke(*c, &Component::OnStart, "OnStart");
        }
    }
}

template <void (Component::*Callback)()>
void SceneRuntime::RunCallback(const char* name) {
    RunStarts();
    // Components added during this pass wait for the next frame.
    const size_t count = _live.size();
    // Goes by index because callbacks may add components and make _live reallocate. Entries
    // cleared on the way are null and are skipped.
    for (size_t i = 0; i < count; ++i) {
        Component* c = _live[i];
        if (c && c->_isEnabledNow && c->_started && !c->_destroyRequested) Invoke(*c, Callback, name);
    }
}

void SceneRuntime::FixedUpdate() { RunCallback<&Component::OnFixedUpdate>("OnFixedUpdate"); }
void SceneRuntime::Update() {
    RunCallback<&Component::OnUpdate>("OnUpdate");
    _tasks.Step(_time);
}
void SceneRuntime::LateUpdate() { RunCallback<&Component::OnLateUpdate>("OnLateUpdate"); }

void SceneRuntime::EndOfFrame() {
    // Repeats until the queue is empty, so objects destroyed from an OnDisable or OnDestroy go in
    // this same frame. An id for which Find returns null fails both casts and is skipped.
    while (!_destroyQueue.empty()) {
        const std::vector<ObjectId> batch = std::exchange(_destroyQueue, {});
        for (ObjectId id : batch) {
            Object* target = Object::Find(id);
            if (auto* object = dynamic_cast<SceneObject*>(target)) DestroyNow(*object);
            else if (auto* component = dynamic_cast<Component*>(target)) DestroyNow(*component);
        }
    }
    for (Scene* scene : std::exchange(_pendingUnloads, {})) UnloadNow(*scene);
    // Compaction comes last, after the destructions and unloads that clear entries. [A, null, C]
    // becomes [A, C], and C's slot changes from 2 to 1 so that Unlist still hits the right entry.
    size_t kept = 0;
    for (Component* c : _live)
        if (c) {
            c->_liveSlot = kept;
            _live[kept++] = c;
        }
    _live.resize(kept);
}

}  // namespace Velmora::Scenes
