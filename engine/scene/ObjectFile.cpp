/*
 * Turns a scene or template document into a tree of entries and builds live objects from it.
 * Parser checks the structure and looks up the component types, then Validate reads every field
 * with a CheckReader, so a bad value or reference is found before any object exists. Build later
 * makes the objects, fills their fields through a BuildReader and runs the types' own checks, in
 * that order. Both readers find references by path, the names from the root down joined with '/'.
 */
#include "engine/scene/ObjectFile.h"

#include <unordered_map>

#include "engine/scene/AssetError.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Scenes {

namespace {

using json = nlohmann::json;
using ObjectEntry = ObjectFile::ObjectEntry;
using ComponentEntry = ObjectFile::ComponentEntry;

// Keeps error messages short: a dump of 100 characters is cut to 57 plus "...", which makes 60.
std::string Shown(const json& value) {
    std::string text = value.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// For the transform and flags of an object, which never hold references.
class PlainReader final : public FieldReader {
public:
    Object* Resolve(const json&, const ReferenceTarget&) override { throw FieldError("no reference is allowed here"); }
};

// Keeps only a reference to the label, which must therefore outlive the parser. Its methods return
// a complete entry or throw.
class Parser {
public:
    explicit Parser(const std::string& label) : _label(label) {}

    [[noreturn]] void Fail(const std::string& object, const std::string& type, const std::string& field, const std::string& problem) const {
        throw AssetError({.File = _label, .Object = object, .Type = type, .Field = field}, problem);
    }

    std::vector<ObjectEntry> Objects(const json& list, const std::string& parentPath, const std::string& listPath) const {
        if (!list.is_array()) Fail(parentPath, "", listPath, "expected an array of objects, got " + Shown(list));
        std::vector<ObjectEntry> objects;
        for (size_t i = 0; i < list.size(); ++i)
            objects.push_back(Parse(list[i], parentPath, listPath + "[" + std::to_string(i) + "]"));
        return objects;
    }

    // `position` names the object in errors until its name is known ("objects[2]").
    ObjectEntry Parse(const json& value, const std::string& parentPath, const std::string& position) const {
        // Under parent "Level", the second child is called "Level/children[1]" until its name is
        // read, and for example "Level/Door" afterwards.
        const std::string where = parentPath.empty() ? position : parentPath + "/" + position;
        if (!value.is_object()) Fail(where, "", "", "expected an object, got " + Shown(value));
        // The name is read ahead of the other keys because their errors and the paths of the
        // children are built from it, wherever it stands in the object.
        const auto name = value.find("name");
        if (name == value.end() || !name->is_string()) Fail(where, "", "name", "every object needs a name");
        ObjectEntry entry;
        entry.Name = name->get<std::string>();
        // A '/' in a name would make the path "A/B" mean both an object of that name and a child B
        // of A.
        if (entry.Name.empty() || entry.Name.find('/') != std::string::npos)
            Fail(where, "", "name", "'" + entry.Name + "' is no object name (not empty, no '/')");
        entry.Path = parentPath.empty() ? entry.Name : parentPath + "/" + entry.Name;

        // Keys that are absent leave the entry's initial values; a misspelled key is an error
        // instead of being skipped silently.
        for (const auto& [key, item] : value.items()) {
            if (key == "name") continue;
            else if (key == "active") Plain(item, entry.Active, entry.Path, key);
            else if (key == "position") Plain(item, entry.Position, entry.Path, key);
            else if (key == "rotation") Plain(item, entry.Rotation, entry.Path, key);
            else if (key == "scale") Plain(item, entry.Scale, entry.Path, key);
            else if (key == "components") entry.Components = Components(item, entry.Path);
            else if (key == "children") entry.Children = Objects(item, entry.Path, "children");
            else Fail(entry.Path, "", key, "unknown key (an object has name, active, position, rotation, scale, components, children)");
        }
        return entry;
    }

private:
    template <class T>
    void Plain(const json& value, T& out, const std::string& object, const std::string& key) const {
        PlainReader reader;
        try {
            FieldCodec::Read(value, out, reader);
        } catch (FieldError& error) {
            // Puts the key in front of the reader's own step: a problem at "[1]" of the position
            // is reported as "position[1]", one with the whole value as "position".
            error.Within(key);
            Fail(object, "", error.Field(), error.what());
        }
    }

    // Resolves each type name while parsing, so an entry's Type is never null and always a
    // component type; Validate and Build use it without checking again.
    std::vector<ComponentEntry> Components(const json& list, const std::string& object) const {
        if (!list.is_array()) Fail(object, "", "components", "expected an array, got " + Shown(list));
        std::vector<ComponentEntry> components;
        for (size_t i = 0; i < list.size(); ++i) {
            const json& item = list[i];
            const std::string field = "components[" + std::to_string(i) + "]";
            if (!item.is_object()) Fail(object, "", field, "expected an object, got " + Shown(item));
            const auto type = item.find("type");
            if (type == item.end() || !type->is_string()) Fail(object, "", field, "a component needs a \"type\"");
            const std::string& name = type->get_ref<const std::string&>();
            const RegisteredType* registered = TypeRegistry::Find(name);
            if (!registered) Fail(object, name, "", "unknown component type");
            if (!registered->IsComponent()) Fail(object, name, "", "a record type, not a component type");
            // The whole item is handed on as the fields, with its "type" key still in it.
            components.push_back({registered, item});
        }
        return components;
    }

    const std::string& _label;
};

using PathIndex = std::unordered_map<std::string, std::vector<const ObjectEntry*>>;

// Collects a list per path because siblings may share a name. That is allowed as long as no
// reference uses the path.
void Index(const ObjectEntry& entry, PathIndex& index) {
    index[entry.Path].push_back(&entry);
    for (const ObjectEntry& child : entry.Children) Index(child, index);
}

// Checks references against the file's own objects; nothing exists yet to point at.
class CheckReader final : public FieldReader {
public:
    explicit CheckReader(const PathIndex& index) : _index(index) {}

    // Null is the answer for success here, and every failure throws. Two children "Coin" under
    // "Root" load fine, but {"ref": "Root/Coin"} is refused as ambiguous.
    Object* Resolve(const json& reference, const ReferenceTarget& target) override {
        const std::string path = FieldCodec::ReadPath(reference, "ref");
        const auto it = _index.find(path);
        if (it == _index.end()) throw FieldError("reference '" + path + "' resolves to nothing");
        if (it->second.size() > 1) throw FieldError("reference '" + path + "' is ambiguous: " + std::to_string(it->second.size()) + " objects have that path");
        // Without Accepts the target is the object itself, and finding its path is enough.
        // Otherwise one component of a matching type must be listed in the entry.
        if (target.Accepts) {
            for (const ComponentEntry& component : it->second.front()->Components)
                if (target.Accepts(component.Type->Thrower())) return nullptr;
            throw FieldError("reference '" + path + "': the object has no " + FieldCodec::NameOf(*target.Type) + " component");
        }
        return nullptr;
    }
    bool ChecksOnly() const override { return true; }

private:
    const PathIndex& _index;
};

// Looks up the objects Build has made. Pick searches an object's attached components, so all of
// them must be attached before the first Resolve.
class BuildReader final : public FieldReader {
public:
    explicit BuildReader(const std::unordered_map<std::string, SceneObject*>& objects) : _objects(objects) {}

    Object* Resolve(const json& reference, const ReferenceTarget& target) override {
        const std::string path = FieldCodec::ReadPath(reference, "ref");
        const auto it = _objects.find(path);
        Object* found = it == _objects.end() ? nullptr : target.Pick(*it->second);
        if (!found) throw FieldError("reference '" + path + "' resolves to nothing");
        return found;
    }

private:
    const std::unordered_map<std::string, SceneObject*>& _objects;
};

}  // namespace

// Neither key is required: a document without "objects" gives a file with no roots. A name that is
// present must equal sceneName.
ObjectFile ObjectFile::ReadScene(std::string label, const json& document, std::string_view sceneName) {
    ObjectFile file(std::move(label));
    const Parser parser(file._label);
    if (!document.is_object()) parser.Fail("", "", "", "a scene file is an object with \"name\" and \"objects\"");
    for (const auto& [key, item] : document.items()) {
        if (key == "name") {
            // The type is tested first because get<std::string>() throws nlohmann's own exception
            // for any other kind of value.
            if (!item.is_string() || item.get<std::string>() != sceneName)
                parser.Fail("", "", "name", "expected \"" + std::string(sceneName) + "\", the file's own name, got " + Shown(item));
        } else if (key == "objects") {
            file._roots = parser.Objects(item, "", "objects");
        } else {
            parser.Fail("", "", key, "unknown key (a scene file has name, objects)");
        }
    }
    // Comes after the whole tree is parsed, since a reference may name an object that appears
    // later in the file.
    file.Validate();
    return file;
}

ObjectFile ObjectFile::ReadTemplate(std::string label, const json& document) {
    ObjectFile file(std::move(label));
    // The document is itself the one root object, so paths begin with its name: child "Gun" of
    // root "Enemy" is "Enemy/Gun".
    file._roots.push_back(Parser(file._label).Parse(document, "", "root"));
    file.Validate();
    return file;
}

// Reads each component's fields with a null destination, so values are checked but stored nowhere.
// The index points into _roots, which must not change while it is in use.
void ObjectFile::Validate() const {
    PathIndex index;
    for (const ObjectEntry& root : _roots) Index(root, index);
    CheckReader reader(index);
    // A lambda cannot name itself, so it receives itself as the first argument to recurse.
    auto check = [&](auto& self, const ObjectEntry& entry) -> void {
        for (const ComponentEntry& component : entry.Components) {
            try {
                component.Type->ReadFields(component.Fields, nullptr, reader, true);
            } catch (FieldError& error) {
                throw AssetError({.File = _label, .Object = entry.Path, .Type = component.Type->Name(), .Field = error.Field()}, error.what());
            }
        }
        for (const ObjectEntry& child : entry.Children) self(self, child);
    };
    for (const ObjectEntry& root : _roots) check(check, root);
}

// Works in three passes over the whole file: create, fill, check. The roots come back in file
// order and are not activated here; that is left to the caller.
std::vector<SceneObject*> ObjectFile::Build(SceneRuntime& runtime, Scene& scene) const {
    std::unordered_map<std::string, SceneObject*> byPath;
    // Created is owned by its object once attached. Entry and Path point into this ObjectFile,
    // which must stay alive and unchanged during the build.
    struct Made {
        Component* Created;
        const ComponentEntry* Entry;
        const std::string* Path;
    };
    std::vector<Made> made;
    auto create = [&](auto& self, const ObjectEntry& entry, SceneObject* parent) -> SceneObject& {
        SceneObject& object = runtime.CreateObject(scene, entry.Name, parent);
        object.SetActive(entry.Active);
        Transform& transform = object.GetTransform();
        transform.LocalPosition = entry.Position;
        transform.LocalRotation = entry.Rotation;
        transform.LocalScale = entry.Scale;
        // For objects sharing a path, emplace keeps the first; Validate has already refused
        // references to such a path.
        byPath.emplace(entry.Path, &object);
        for (const ComponentEntry& component : entry.Components) {
            std::unique_ptr<Component> created = component.Type->CreateComponent();
            // Notes the raw pointer while created still owns the component; the move in the next
            // step empties it.
            made.push_back({created.get(), &component, &entry.Path});
            object.Attach(std::move(created));
        }
        for (const ObjectEntry& child : entry.Children) self(self, child, &object);
        return object;
    };
    std::vector<SceneObject*> roots;
    for (const ObjectEntry& root : _roots) roots.push_back(&create(create, root, nullptr));

    // Fields go in once every object and component exists, so references find their targets.
    BuildReader reader(byPath);
    for (const Made& m : made) {
        const RegisteredType& type = *m.Entry->Type;
        try {
            type.ReadFields(m.Entry->Fields, type.Data(*m.Created), reader, true);
        } catch (FieldError& error) {
            throw AssetError({.File = _label, .Object = *m.Path, .Type = type.Name(), .Field = error.Field()}, error.what());
        }
    }
    // Checks see every field of a component in place, references to other components included.
    // What a refused file made goes, so a template placed into a live scene leaves nothing behind.
    for (const Made& m : made) {
        const RegisteredType& type = *m.Entry->Type;
        try {
            type.Check(type.Data(*m.Created));
        } catch (FieldError& error) {
            // The error below can still be composed afterwards, because its path and type name
            // come from the file's entries and the registry, not from the destroyed objects.
            for (SceneObject* root : roots) runtime.Destroy(*root);
            throw AssetError({.File = _label, .Object = *m.Path, .Type = type.Name(), .Field = error.Field()}, error.what());
        }
    }
    return roots;
}

}  // namespace Velmora::Scenes
