/*
 * Numbers scenes and searches their objects; the object list is flat and holds children too, so
 * roots are picked out by having no parent.
 */
#include "engine/scene/Scene.h"

namespace Velmora::Scenes {

Scene::Scene(SceneRuntime& runtime, std::string name) : _runtime(&runtime), _name(std::move(name)) {
    static uint32_t nextId = 1;
    _id = nextId++;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects)
        if (!object->Parent()) roots.push_back(object.get());
    return roots;
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (const auto& object : _objects) {
        // Roots may share a name: for "Canvas/Panel", a first Canvas without a Panel does not end
        // the search, and the next Canvas is tried.
        if (object->Parent() || object->Name() != root) continue;
        if (slash == std::string_view::npos) return object.get();
        if (SceneObject* found = object->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace Velmora::Scenes
