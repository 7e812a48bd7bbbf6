// Finds a scene object the way scene files name one: "Canvas/Panel/Button", a top-level object of
// any loaded scene and then its children's names.
#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Tests {

inline Scenes::SceneObject* FindByPath(const Scenes::SceneRuntime& scenes, std::string_view path) {
    for (const auto& scene : scenes.Scenes())
        if (Scenes::SceneObject* found = scene->Find(path)) return found;
    return nullptr;
}

}  // namespace Velmora::Tests
