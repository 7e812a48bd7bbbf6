/*
 * Keeps an object's active flag, component list and child lookup by name, and leaves lifecycle
 * callbacks to the scene runtime. Attach sets the owner and stores the component before reporting
 * it, because the runtime reads the owner straight away. SetActive reports a change only when the
 * object's lifecycle has started and its effective state really flips.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Scenes {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
    // Components go first: their destructors may still look at the object.
    _components.clear();
}

SceneRuntime& SceneObject::Runtime() const { return _scene->Runtime(); }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->Parent())
        if (!o->_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    if (_dispatched && was != ActiveInHierarchy()) Runtime().RefreshTree(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    Runtime().Attached(attached);
}

// Matches one path segment per pass: "Arm/Hand" takes "Arm", leaves "Hand", and then finds no
// slash, so the path becomes empty and the loop ends. Among children of the same name the first
// wins, without backtracking. An empty path returns this object itself.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const Transform* child : current->_transform.Children())
            if (child->Owner().Name() == part) {
                next = &child->Owner();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::vector<SceneObject*> SceneObject::ChildObjects() const {
    std::vector<SceneObject*> children;
    for (const Transform* child : _transform.Children()) children.push_back(&child->Owner());
    return children;
}

}  // namespace Velmora::Scenes
