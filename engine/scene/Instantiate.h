// Copies of object trees made at run time, by scripts and object pools. A copy is built complete
// (every field set, every reference resolved) before any of its components gets a callback; then,
// under a live parent (or at the top level of a loaded scene), its components get OnCreate and
// OnEnable at once, as objects created through the runtime do. Under a parent still being built
// (inside a scene builder, or in a scene the runtime has not loaded) the copy waits for the
// activation of its tree. The copy's root keeps its local pose, now relative to `parent`.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Scenes {

// A copy of the template's tree in `scene`, under `parent` (null: at the top level); references
// inside the template point into the copy. Throws AssetError for a bad or missing template.
SceneObject& Instantiate(const TemplateRef& source, Scene& scene, SceneObject* parent = nullptr);

// A copy of a live object tree under `parent` (null: at the top level of the original's scene),
// its components copied field by field through their registered fields. References to objects or
// components inside the original tree point at their copies; all others stay as they were. Throws
// AssetError, before anything is made, when a component's type is not registered.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

}  // namespace Velmora::Scenes
