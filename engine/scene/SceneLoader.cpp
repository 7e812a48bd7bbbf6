/*
 * Finds a scene's file by the scene's name; the builder reads and validates all of it before
 * creating any object, so a bad file adds none.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/scene/Assets.h"
#include "engine/scene/JsonReader.h"

namespace Velmora::Scenes {

ObjectFile SceneLoader::Read(const std::string& name) {
    const std::filesystem::path file = Assets::Resolve("Scenes", name);
    const std::string label = Assets::Label("Scenes", name);
    return ObjectFile::ReadScene(label, JsonReader::ReadFile(file, label), name);
}

SceneRuntime::SceneBuilder SceneLoader::Builder() {
    return [](SceneRuntime& runtime, Scene& scene) {
        const ObjectFile file = Read(scene.Name());
        // Set before Build, so the scene can already name its file when its objects are baked.
        scene.SetFile(file.Label());
        file.Build(runtime, scene);
    };
}

}  // namespace Velmora::Scenes
