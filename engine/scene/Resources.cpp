/*
 * Turns a data asset path into one shared object per file. LoadAny looks the resolved file up in a
 * process-wide cache; on a miss it parses the file, creates a record of the type it names, fills
 * and checks the fields, and only then stores it. Reading a field may lead back into LoadAny for
 * another asset, so files still in progress are tracked apart from finished ones.
 */
#include "engine/scene/Resources.h"

#include <set>
#include <unordered_map>

#include "engine/scene/AssetError.h"
#include "engine/scene/Assets.h"
#include "engine/scene/JsonReader.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Scenes {

namespace {

// Its FieldError is caught in LoadAny, which adds the file, type and field.
class AssetReader final : public FieldReader {
public:
    Object* Resolve(const nlohmann::json&, const ReferenceTarget&) override {
        throw FieldError("a data asset cannot refer to scene objects");
    }
};

struct Entry {
    std::shared_ptr<void> Object;
    const RegisteredType* Type;
};

struct Cache {
    // By canonical file, so that every spelling of one file shares one object.
    std::unordered_map<std::string, Entry> Loaded;
    // Assets refer to others only by path, so meeting one of these again while reading is a cycle.
    std::set<std::string> Reading;
};

Cache& AssetCache() {
    static Cache cache;
    return cache;
}

}  // namespace

Resources::Loaded Resources::LoadAny(const std::string& path) {
    const std::string file = Assets::Resolve("Resources", path).string();
    Cache& cache = AssetCache();
    auto it = cache.Loaded.find(file);
    if (it == cache.Loaded.end()) {
        const std::string label = Assets::Label("Resources", path);
        // If A loads B and B loads A, Reading holds both and Loaded neither, so the second request
        // for A stops here instead of recursing without end.
        if (cache.Reading.contains(file)) throw AssetError({.File = label}, "refers back to itself through other assets");
        cache.Reading.insert(file);
        try {
            const nlohmann::json document = JsonReader::ReadFile(file, label);
            if (!document.is_object() || !document.contains("type") || !document["type"].is_string())
                throw AssetError({.File = label, .Field = "type"}, "a data asset is an object whose \"type\" names a registered record type");
            const std::string& typeName = document["type"].get_ref<const std::string&>();
            const RegisteredType* type = TypeRegistry::Find(typeName);
            if (!type || type->IsComponent()) throw AssetError({.File = label, .Type = typeName}, "unknown record type");
            std::shared_ptr<void> object = type->CreateRecord();
            AssetReader reader;
            try {
                type->ReadFields(document, object.get(), reader, true);
                type->Check(object.get());
            } catch (FieldError& error) {
                throw AssetError({.File = label, .Type = typeName, .Field = error.Field()}, error.what());
            }
            cache.Reading.erase(file);
            // Stored only after ReadFields and Check pass, so a failed file is read afresh on the
            // next Load. The iterator comes from emplace because nested loads may have rehashed
            // the map and invalidated the old one.
            it = cache.Loaded.emplace(file, Entry{std::move(object), type}).first;
        } catch (...) {
            // Otherwise a file that failed once would be reported as a cycle on every later Load.
            cache.Reading.erase(file);
            throw;
        }
    }
    return {it->second.Object, it->second.Type->Thrower(), &it->second.Type->Name()};
}

bool Resources::IsBeingRead(const std::string& path) {
    return AssetCache().Reading.contains(Assets::Resolve("Resources", path).string());
}

void Resources::WrongType(const std::string& path, const Loaded& loaded, std::type_index wanted) {
    throw AssetError({.File = Assets::Label("Resources", path)},
                     "is a " + *loaded.TypeName + ", not a " + FieldCodec::NameOf(wanted));
}

}  // namespace Velmora::Scenes
