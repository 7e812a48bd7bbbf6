// A loaded scene: its name and the scene objects it owns, in creation order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Velmora::Scenes {

class Scene {
public:
    Scene(SceneRuntime& runtime, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Unique for the life of the process; never reused by a later scene.
    uint32_t Id() const { return _id; }
    SceneRuntime& Runtime() const { return *_runtime; }
    // The file the scene was read from ("Scenes/Game.json"), for messages; empty for a scene made
    // in code.
    const std::string& File() const { return _file; }
    void SetFile(std::string file) { _file = std::move(file); }

    // Root objects in creation order.
    std::vector<SceneObject*> RootObjects() const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
    // An object by path from the roots ("Canvas/Panel/Button"), or null.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneRuntime;
    SceneRuntime* _runtime;
    std::string _name;
    std::string _file;
    uint32_t _id;
    std::vector<std::unique_ptr<SceneObject>> _objects;
};

}  // namespace Velmora::Scenes
