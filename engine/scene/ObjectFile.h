// A scene or template file, read and validated: the object trees it describes, each component
// with its registered type and the JSON of its fields. Validation covers everything a build needs
// (shape, types, fields, values, references, templates and data assets) and stops at the first
// problem with an AssetError naming the file, object, component and field; so a build never fails
// on the file's account and never leaves a half-made tree behind.
//
// An object:  {"name": "Panel", "active": true, "position": [0, 1, 0], "rotation": [0, 90, 0],
//              "scale": [1, 1, 1], "components": [{"type": "Registered", "Field": ...}],
//              "children": [ ...objects... ]}
// Only "name" is required. References ({"ref": "Canvas/Panel"}) name an object of the same file
// by its path of names from the file's top level, and must name exactly one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Scenes {

class Scene;
class SceneObject;
class SceneRuntime;

class ObjectFile {
public:
    struct ComponentEntry {
        const RegisteredType* Type;
        nlohmann::json Fields;  // the whole entry; its "type" member is not a field
    };
    struct ObjectEntry {
        std::string Name;
        std::string Path;
        bool Active = true;
        float3 Position = float3(0.0f);
        quaternion Rotation = Math::Identity();
        float3 Scale = float3(1.0f);
        std::vector<ComponentEntry> Components;
        std::vector<ObjectEntry> Children;
    };

    // {"name": <sceneName>, "objects": [...]}; "name" may be left out.
    static ObjectFile ReadScene(std::string label, const nlohmann::json& document, std::string_view sceneName);
    // A single root object.
    static ObjectFile ReadTemplate(std::string label, const nlohmann::json& document);

    // How errors name the file ("Scenes/Game.json").
    const std::string& Label() const { return _label; }
    const std::vector<ObjectEntry>& Roots() const { return _roots; }

    // Creates the trees at the top level of `scene` through the runtime, without lifecycle
    // callbacks, with every field set and every reference resolved; returns the roots in order.
    std::vector<SceneObject*> Build(SceneRuntime& runtime, Scene& scene) const;

private:
    explicit ObjectFile(std::string label) : _label(std::move(label)) {}
    void Validate() const;

    std::string _label;
    std::vector<ObjectEntry> _roots;
};

}  // namespace Velmora::Scenes
