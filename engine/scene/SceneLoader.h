// Scenes from files: assets/Scenes/<Name>.json, read and validated in full before any object is
// made (see ObjectFile.h for the object format):
//   {"name": "Game", "objects": [{"name": "GameManager", "components": [{"type": "GameManagerAuthoring"}]}]}
// Plug it into the runtime with runtime.SetSceneBuilder(SceneLoader::Builder()).
#pragma once

#include <string>

#include "engine/scene/ObjectFile.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Scenes {

class SceneLoader {
public:
    // Throws AssetError for a bad file, and "not found: <name>" for a name outside the tree.
    static ObjectFile Read(const std::string& name);
    // Builds a scene from the file of the scene's name, without lifecycle callbacks.
    static SceneRuntime::SceneBuilder Builder();
};

}  // namespace Velmora::Scenes
