/*
 * Keeps the process-wide tables of registered types and enums, and uses a type's field list to
 * move objects to and from JSON. Registration rejects duplicates by throwing std::logic_error,
 * while lookups return null for what was never registered. ReadFields looks up each JSON key in
 * the field list and, when there is no match, has UnknownField word the error with the help of
 * EditDistance.
 */
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <unordered_map>

namespace Velmora::Scenes {

namespace {

struct Registry {
    std::unordered_map<std::string, std::unique_ptr<RegisteredType>> ByName;
    // Points at the objects ByName owns; they sit behind unique_ptr, so they stay put when either
    // map rehashes.
    std::unordered_map<std::type_index, RegisteredType*> ByType;
    std::unordered_map<std::type_index, RegisteredEnum> Enums;
};

// Built on the first call, so types can be registered during static initialisation, whatever order
// the source files are initialised in.
Registry& Types() {
    static Registry registry;
    return registry;
}

// Edits (insert, delete, replace, ignoring case) between two names.
size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the usual edit table is enough: before pass i, row[j] holds the distance from the
    // first i - 1 characters of a to the first j of b.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before row[j] is overwritten, because the next column needs it as its
            // diagonal.
            const size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

// Matches case exactly, unlike EditDistance, so "Speed" does not find "speed" but does get it
// suggested at distance 0.
const RegisteredType::FieldInfo* RegisteredType::FindField(std::string_view name) const {
    for (const FieldInfo& field : _fields)
        if (field.Name == name) return &field;
    return nullptr;
}

void RegisteredType::AddField(FieldInfo field) {
    // "type" names the type of component entries and asset files, so no field may take it.
    if (field.Name == "type") throw std::logic_error("TypeRegistry: 'type' cannot be a field name (" + _name + ")");
    if (FindField(field.Name)) throw std::logic_error("TypeRegistry: " + _name + " already has a field '" + field.Name + "'");
    _fields.push_back(std::move(field));
}

// Goes by the keys in the JSON, not by the registered fields: a field the JSON leaves out keeps
// the value the object already had. When a key fails, fields read before it stay written.
void RegisteredType::ReadFields(const nlohmann::json& value, void* object, FieldReader& reader, bool skipType) const {
    if (!value.is_object()) FieldCodec::WrongKind("an object", value);
    for (const auto& [key, item] : value.items()) {
        if (skipType && key == "type") continue;
        const FieldInfo* field = FindField(key);
        try {
            if (!field) throw FieldError(UnknownField(key));
            field->Read(object, item, reader);
        } catch (FieldError& error) {
            // Each nested ReadFields the error passes through adds its own key, innermost first;
            // exceptions of other types pass through untouched.
            error.Within(key);
            throw;
        }
    }
}

std::string RegisteredType::UnknownField(std::string_view name) const {
    std::string message = "no such field in " + _name;
    // Also guarantees that nearest is set by the time the loop below ends.
    if (_fields.empty()) return message + " (it has no fields)";
    const FieldInfo* nearest = nullptr;
    size_t nearestDistance = 0;
    for (const FieldInfo& field : _fields) {
        const size_t distance = EditDistance(name, field.Name);
        if (!nearest || distance < nearestDistance) {
            nearest = &field;
            // Strictly less, so on a tie the field registered first is suggested.
            nearestDistance = distance;
        }
    }
    // A near miss is a typo; anything further is more likely a field of another type.
    if (nearestDistance <= std::max<size_t>(2, nearest->Name.size() / 3)) return message + "; did you mean '" + nearest->Name + "'?";
    // Names of up to 8 characters allow 2 edits and a 12-character name allows 4. "sped" is 1 edit
    // from "speed" and gets the suggestion; when nothing is that close, the whole list is given.
    message += "; its fields are ";
    for (size_t i = 0; i < _fields.size(); ++i) message += (i ? ", " : "") + _fields[i].Name;
    return message;
}

// Writes every registered field, whatever its value, but no "type" key.
nlohmann::json RegisteredType::WriteFields(const void* object, FieldWriter& writer) const {
    nlohmann::json fields = nlohmann::json::object();
    for (const FieldInfo& field : _fields) fields[field.Name] = field.Write(object, writer);
    return fields;
}

// All checks come before the first insertion, so a rejected registration leaves both maps as they
// were. The returned reference stays valid because the entry is held by pointer.
RegisteredType& TypeRegistry::Add(std::string name, std::type_index type, PointerThrower thrower) {
    Registry& types = Types();
    if (name.empty()) throw std::logic_error("TypeRegistry: a type needs a name");
    if (types.ByName.contains(name)) throw std::logic_error("TypeRegistry: '" + name + "' is already registered");
    if (types.ByType.contains(type))
        throw std::logic_error("TypeRegistry: '" + name + "' is registered already as '" + types.ByType[type]->Name() + "'");
    auto entry = std::unique_ptr<RegisteredType>(new RegisteredType(name, type));
    entry->_thrower = thrower;
    RegisteredType& added = *entry;
    types.ByType[type] = &added;
    types.ByName[std::move(name)] = std::move(entry);
    return added;
}

void TypeRegistry::AddEnum(std::type_index type, std::initializer_list<std::pair<std::string_view, int64_t>> values,
                           int64_t min, uint64_t max) {
    Registry& types = Types();
    RegisteredEnum entry{FieldCodec::NameOf(type), {}};
    if (types.Enums.contains(type)) throw std::logic_error("TypeRegistry: enum " + entry.Name + " is already registered");
    for (const auto& [name, value] : values) {
        // The sign is tested first because a negative value cast to uint64_t would wrap to a huge
        // number and fail against max; -1 is judged by min alone.
        if (value < min || (value > 0 && uint64_t(value) > max))
            throw std::logic_error("TypeRegistry: " + entry.Name + "::" + std::string(name) + " does not fit the enum's type");
        // Only names must differ; two names may share one value.
        for (const auto& existing : entry.Values)
            if (existing.first == name) throw std::logic_error("TypeRegistry: " + entry.Name + " names '" + std::string(name) + "' twice");
        entry.Values.emplace_back(std::string(name), value);
    }
    // Added only after every value has passed, so a throw above registers nothing.
    types.Enums.emplace(type, std::move(entry));
}

const RegisteredType* TypeRegistry::Find(std::string_view name) {
    const auto& byName = Types().ByName;
    const auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second.get();
}

const RegisteredType* TypeRegistry::Find(std::type_index type) {
    const auto& byType = Types().ByType;
    const auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

// Sorted by name because the hash map's own order is unspecified; names are unique, so the result
// does not depend on registration order.
std::vector<const RegisteredType*> TypeRegistry::All() {
    std::vector<const RegisteredType*> types;
    for (const auto& [name, type] : Types().ByName) types.push_back(type.get());
    std::sort(types.begin(), types.end(), [](const RegisteredType* a, const RegisteredType* b) { return a->Name() < b->Name(); });
    return types;
}

const RegisteredEnum* TypeRegistry::FindEnum(std::type_index type) {
    const auto& enums = Types().Enums;
    const auto it = enums.find(type);
    return it == enums.end() ? nullptr : &it->second;
}

}  // namespace Velmora::Scenes
