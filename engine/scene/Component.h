// A component of a scene object. Scripts and engine components alike receive the lifecycle
// callbacks below from the scene runtime:
//   OnCreate       once, when the object is first active in the hierarchy (at load or later)
//   OnEnable       each time the component becomes active and enabled
//   OnStart        once, before the component's first update (all starts of a load run before
//                  the first update of that load)
//   OnUpdate, OnFixedUpdate, OnLateUpdate   while active and enabled
//   OnDisable      each time it stops being active and enabled (also before destruction)
//   OnDestroy      once, when destroyed, if OnCreate ran
// Objects inactive at load receive nothing until they are activated. Destruction is deferred to
// the end of the frame; a component whose destruction was requested gets no further callbacks
// except OnDisable and OnDestroy.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/TaskScope.h"

namespace Velmora::Scenes {

class SceneObject;
class SceneRuntime;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    SceneRuntime& Runtime() const;

    bool Enabled() const { return _enabled; }
    // Enabling or disabling an active component calls OnEnable or OnDisable at once.
    void SetEnabled(bool enabled);
    // True while active in the hierarchy, enabled and not being destroyed.
    bool IsActiveAndEnabled() const { return _isEnabledNow; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Runs a task owned by this component: it is cancelled (never resumed again, its frame freed)
    // as soon as the component's destruction is requested.
    template <class T>
    void StartTask(Task<T> task) {
        Tasks().Start(std::move(task));
    }
    // The scope of this component's tasks, made on first use; its token tells a wait elsewhere
    // (a pool request, say) that the owner is gone.
    TaskScope& Tasks();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SceneRuntime;

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _isEnabledNow = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    size_t _liveSlot = 0;  // its place in the runtime's live list, so leaving it costs the same at any size
    std::unique_ptr<TaskScope> _tasks;
};

}  // namespace Velmora::Scenes
