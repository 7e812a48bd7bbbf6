/*
 * Reaches the transform, name and runtime through the owning object, so those calls need an owner
 * already set.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Scenes {

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
const std::string& Component::Name() const { return _owner->Name(); }
SceneRuntime& Component::Runtime() const { return _owner->Runtime(); }

TaskScope& Component::Tasks() {
    if (!_tasks) _tasks = std::make_unique<TaskScope>(Runtime().Tasks());
    return *_tasks;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // While the owner is unset or not yet dispatched, only the flag changes.
    if (_owner && _owner->_dispatched) Runtime().Refresh(*this);
}

}  // namespace Velmora::Scenes
