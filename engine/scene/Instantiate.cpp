/*
 * Copies object trees from two kinds of source. A template is built by its ObjectFile; a live tree
 * is flattened into parts, its component fields are written to JSON, blank copies are made, and
 * the JSON is read back into them. References survive that round trip as positions in a table that
 * CloneWriter fills and CloneReader looks up. Both ways end in Place, which has to come last
 * because it may start callbacks.
 */
#include "engine/scene/Instantiate.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/AssetError.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Scenes {

namespace {

using json = nlohmann::json;

// With a parent, only the parent's own state counts; without one, the scene must be among those
// the runtime has loaded, compared by address.
bool IsLive(Scene& scene, SceneObject* parent) {
    if (parent) return parent->LifecycleStarted();
    const auto& loaded = scene.Runtime().Scenes();
    return std::any_of(loaded.begin(), loaded.end(), [&](const auto& s) { return s.get() == &scene; });
}

// Hangs a finished tree under its parent and, where the parent is live, starts its lifecycle.
SceneObject& Place(SceneObject& root, Scene& scene, SceneObject* parent) {
    // Parenting precedes activation, so callbacks already find the tree in its final position.
    if (parent) root.GetTransform().SetParent(&parent->GetTransform(), false);
    if (IsLive(scene, parent)) scene.Runtime().Activate(root);
    return root;
}

// A clone's references travel as indices into a table of the original targets; the table only
// exists inside one copy, so no file can use this form.
class CloneWriter final : public FieldWriter {
public:
    std::vector<const Object*> Targets;

    json Reference(const Object& target) override {
        // Each reference takes a new entry, even for a repeated target, so the third one written
        // becomes {"clone": 2}.
        Targets.push_back(&target);
        return json{{"clone", Targets.size() - 1}};
    }
};

// Holds both tables by reference, so they must outlive it, and the copies must be complete before
// the first Resolve.
class CloneReader final : public FieldReader {
public:
    CloneReader(const std::vector<const Object*>& targets, const std::unordered_map<const Object*, Object*>& copies)
        : _targets(targets), _copies(copies) {}

    Object* Resolve(const json& reference, const ReferenceTarget&) override {
        const size_t index = reference.at("clone").get<size_t>();
        const Object* original = _targets.at(index);
        const auto it = _copies.find(original);
        // A target without a copy lies outside the tree, and the field goes on pointing at the
        // original. The table holds const pointers only because the writer sees const objects,
        // hence the cast.
        return it != _copies.end() ? it->second : const_cast<Object*>(original);
    }

private:
    const std::vector<const Object*>& _targets;
    const std::unordered_map<const Object*, Object*>& _copies;
};

struct Part {
    const SceneObject* Original;
    int Parent;  // index into the parts; -1 for the root
    std::string Path;
    struct Piece {
        const Component* Original;
        const RegisteredType* Type;
        json Fields;
    };
    std::vector<Piece> Components;
};

// Lists parents before their children, so a part's Parent is always smaller than its own index. A
// with children B and C, where B has child D, gives A(-1), B(0), D(1), C(0).
void Gather(const SceneObject& object, int parent, const std::string& path, std::vector<Part>& parts) {
    parts.push_back({&object, parent, path, {}});
    // An index is kept rather than a reference, because the recursion grows the vector and may
    // move its elements.
    const int self = int(parts.size()) - 1;
    for (const SceneObject* child : object.ChildObjects()) Gather(*child, self, path + "/" + child->Name(), parts);
}

}  // namespace

SceneObject& Instantiate(const TemplateRef& source, Scene& scene, SceneObject* parent) {
    if (!source) throw std::invalid_argument("Instantiate: the template reference is empty");
    if (parent && &parent->GetScene() != &scene) throw std::logic_error("Instantiate: the parent belongs to another scene");
    const std::shared_ptr<const ObjectFile> file = Templates::Load(source.Path);
    SceneObject& root = *file->Build(scene.Runtime(), scene).front();
    return Place(root, scene, parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    Scene& scene = parent ? parent->GetScene() : original.GetScene();
    SceneRuntime& runtime = scene.Runtime();

    // Everything is written out before anything is made, so a component that cannot be copied
    // refuses the whole copy.
    std::vector<Part> parts;
    // The list is fixed before any copy exists, so even a parent inside the original tree cannot
    // make the walk meet its own copies.
    Gather(original, -1, original.Name(), parts);
    CloneWriter writer;
    for (Part& part : parts) {
        for (const auto& component : part.Original->Components()) {
            const RegisteredType* type = TypeRegistry::Find(typeid(*component));
            if (!type || !type->IsComponent())
                throw AssetError({.Object = part.Path, .Type = FieldCodec::NameOf(typeid(*component))},
                                 "cannot be copied: the component type is not registered");
            try {
                part.Components.push_back({component.get(), type, type->WriteFields(type->Data(*component), writer)});
            } catch (FieldError& error) {
                throw AssetError({.Object = part.Path, .Type = type->Name(), .Field = error.Field()}, error.what());
            }
        }
    }

    std::unordered_map<const Object*, Object*> copies;
    std::vector<SceneObject*> made;
    for (const Part& part : parts) {
        // The parent's copy is already in made, thanks to the order of the parts. The root is
        // created without a parent and joins the requested one only in Place.
        SceneObject& copy = runtime.CreateObject(scene, part.Original->Name(), part.Parent < 0 ? nullptr : made[size_t(part.Parent)]);
        copy.SetActive(part.Original->ActiveSelf());
        const Transform& from = part.Original->GetTransform();
        copy.GetTransform().LocalPosition = from.LocalPosition;
        copy.GetTransform().LocalRotation = from.LocalRotation;
        copy.GetTransform().LocalScale = from.LocalScale;
        copies[part.Original] = &copy;
        made.push_back(&copy);
        for (const Part::Piece& piece : part.Components) {
            std::unique_ptr<Component> component = piece.Type->CreateComponent();
            component->SetEnabled(piece.Original->Enabled());
            // The address is recorded before the move below empties the pointer.
            copies[piece.Original] = component.get();
            copy.Attach(std::move(component));
        }
    }

    // Fields wait for this second pass because a reference may point at a part that comes later in
    // the list.
    CloneReader reader(writer.Targets, copies);
    for (const Part& part : parts)
        for (const Part::Piece& piece : part.Components) {
            Component& copy = static_cast<Component&>(*copies.at(piece.Original));
            piece.Type->ReadFields(piece.Fields, piece.Type->Data(copy), reader);
        }
    return Place(*made.front(), scene, parent);
}

}  // namespace Velmora::Scenes
