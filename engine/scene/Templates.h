// Template files: assets/Templates/<path>.json, each one root object in the object format of scene
// files (see ObjectFile.h), whose references resolve within the template's own tree. A template is
// read and validated once per path and shared; Instantiate (Instantiate.h) makes copies. Main
// thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/ObjectFile.h"

namespace Velmora::Scenes {

class Templates {
public:
    // Throws AssetError for a bad file, and "not found: <path>" for a path outside the tree.
    static std::shared_ptr<const ObjectFile> Load(const std::string& path);
    // Throws unless the template loads. A template that is still being read further up the call
    // (one that refers to itself, directly or not) passes: it is whole once that read succeeds.
    static void Require(const std::string& path);
};

}  // namespace Velmora::Scenes
