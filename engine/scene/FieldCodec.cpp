/*
 * Does the type-erased half of the codec: the header's templates choose a branch by C++ type and
 * leave range checks, messages and registry lookups to these functions. Enums and records are
 * found by type_index, so their types must be registered before such a field is read. Bad values
 * leave as FieldError, to which the list readers add the element index on the way up.
 */
#include "engine/scene/FieldCodec.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/FieldRange.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Scenes {

// Runs before the list reader reserves memory, so an oversized array fails before any item is
// built. A size equal to the limit passes.
void FieldCodec::RequireListSize(size_t size) {
    if (double(size) > FieldRange::MaxListItems)
        throw FieldError("a list of " + std::to_string(size) + " items is out of range (allowed: at most " +
                         FieldRange::Number(FieldRange::MaxListItems) + " items)");
}

namespace {

using json = nlohmann::json;

// A value as messages quote it, cut short when long.
std::string Shown(const json& value) {
    std::string text = value.dump();
    // A text of 61 bytes becomes its first 57 plus three dots, 60 in all; one of exactly 60 stays
    // whole.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// "Velmora::Enums::ExpCollectableType" -> "ExpCollectableType"; template arguments stay whole.
std::string Unqualified(std::string name) {
    // Only a "::" outside angle brackets moves the start. For "A::Box<B::C>" start becomes 3, the
    // inner "::" is passed at depth 1, and "Box<B::C>" remains.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

}  // namespace

std::string FieldCodec::NameOf(std::type_index type) {
    if (const RegisteredType* registered = TypeRegistry::Find(type)) return registered->Name();
    if (const RegisteredEnum* registered = TypeRegistry::FindEnum(type)) return registered->Name;
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return Unqualified(status == 0 && demangled ? demangled.get() : type.name());
}

void FieldCodec::WrongKind(std::string_view expected, const json& value) {
    throw FieldError("expected " + std::string(expected) + ", got " + Shown(value));
}

const char* FieldCodec::IntegerName(size_t size, bool isSigned) {
    switch (size) {
        case 1: return isSigned ? "int8" : "uint8";
        case 2: return isSigned ? "int16" : "uint16";
        case 4: return isSigned ? "int32" : "uint32";
        default: return isSigned ? "int64" : "uint64";
    }
}

// Compares each number in the signedness JSON stored it with, so large unsigned values are not
// misread as negative. For int8 (-128 to 127), 200 fails against max; for uint8, -1 fails against
// min.
uint64_t FieldCodec::ReadInteger(const json& value, int64_t min, uint64_t max, const char* typeName) {
    if (!value.is_number_integer()) WrongKind("an integer", value);
    bool fits;
    if (value.is_number_unsigned()) {
        fits = value.get<uint64_t>() <= max;
    } else {
        const int64_t number = value.get<int64_t>();
        // The test for a negative number must come before the cast: -5 as uint64_t is 2^64 - 5 and
        // would fail against any signed type's max.
        fits = number >= min && (number < 0 || uint64_t(number) <= max);
    }
    if (!fits) throw FieldError(value.dump() + " is out of range for " + typeName);
    return value.is_number_unsigned() ? value.get<uint64_t>() : uint64_t(value.get<int64_t>());
}

// Whole numbers are accepted as well. The limit is tested while the value is still a double,
// because 1e39 does not fit a float and converting it first would be undefined behaviour.
double FieldCodec::ReadNumber(const json& value, double max, const char* typeName) {
    if (!value.is_number()) WrongKind("a number", value);
    const double number = value.get<double>();
    if (std::abs(number) > max) throw FieldError(value.dump() + " is out of range for " + typeName);
    return number;
}

// The count is checked before anything is written, so `out` needs room for maxCount floats at
// most. If a later element is bad, the earlier ones have already been stored.
void FieldCodec::ReadFloats(const json& value, float* out, size_t minCount, size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        const std::string count = minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " or " + std::to_string(maxCount);
        WrongKind("an array of " + count + " numbers", value);
    }
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            out[i] = float(ReadNumber(value[i], double(std::numeric_limits<float>::max()), "float"));
        } catch (FieldError& error) {
            error.Within("[" + std::to_string(i) + "]");
            throw;
        }
    }
}

quaternion FieldCodec::ReadQuaternion(const json& value) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        WrongKind("[x, y, z] in degrees or a quaternion [x, y, z, w]", value);
    float c[4] = {};
    ReadFloats(value, c, 3, 4);
    if (value.size() == 3) {
        return glm::angleAxis(glm::radians(c[1]), float3(0, 1, 0)) * glm::angleAxis(glm::radians(c[0]), float3(1, 0, 0)) *
               glm::angleAxis(glm::radians(c[2]), float3(0, 0, 1));
    }
    // The glm constructor takes w first, while the JSON array has it last.
    quaternion q(c[3], c[0], c[1], c[2]);
    const float length = glm::length(q);
    // Written as a negated <= so that a NaN length is refused too. A length of 1.0005 passes and
    // is normalised below; 1.01 throws.
    if (!(std::abs(length - 1.0f) <= 1e-3f)) throw FieldError("not a unit quaternion: " + Shown(value));
    // What a clone writes is unit already and must come back bit for bit.
    if (std::abs(length - 1.0f) > 1e-6f) q = glm::normalize(q);
    return q;
}

// Accepts a registered name or a registered number; an integer that no entry lists is refused even
// if it fits the enum's underlying type.
int64_t FieldCodec::ReadEnum(std::type_index type, const json& value) {
    const RegisteredEnum* registered = TypeRegistry::FindEnum(type);
    if (!registered) throw FieldError("enum " + NameOf(type) + " is not registered");
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        for (const auto& [known, number] : registered->Values)
            if (known == name) return number;
        std::string names;
        for (const auto& entry : registered->Values) names += (names.empty() ? "" : ", ") + entry.first;
        throw FieldError("unknown " + registered->Name + " '" + name + "' (one of " + names + ")");
    }
    if (value.is_number_integer()) {
        // The sign test keeps a registered -1 from matching 18446744073709551615, which has the
        // same 64 bits.
        for (const auto& [known, number] : registered->Values)
            if (value.is_number_unsigned() ? number >= 0 && uint64_t(number) == value.get<uint64_t>() : number == value.get<int64_t>())
                return number;
        throw FieldError(value.dump() + " is not a value of " + registered->Name);
    }
    WrongKind("a name or value of " + registered->Name, value);
}

// When two names share a value, the first one listed is written. A value without a name, or of an
// unregistered enum, is written as a plain number.
json FieldCodec::WriteEnum(std::type_index type, int64_t value) {
    if (const RegisteredEnum* registered = TypeRegistry::FindEnum(type))
        for (const auto& [name, number] : registered->Values)
            if (number == value) return name;
    return value;
}

std::string FieldCodec::ReadPath(const json& value, const char* key) {
    // Exactly one key is allowed, so a misspelt or extra key is an error. The contains test must
    // precede value[key], since indexing a const object by an absent key is undefined. Null fails
    // here, so callers handle it first.
    if (!value.is_object() || value.size() != 1 || !value.contains(key) || !value[key].is_string())
        WrongKind("{\"" + std::string(key) + "\": \"<path>\"} or null", value);
    return value[key].get<std::string>();
}

std::string FieldCodec::ReadTemplatePath(const json& value) {
    std::string path = ReadPath(value, "template");
    try {
        Templates::Require(path);
    } catch (const std::exception& error) {
        // Rethrown as FieldError because the list reader catches only that type when it adds the
        // index of the bad item.
        throw FieldError(error.what());
    }
    return path;
}

// The type is erased, so `out` must point to an object of exactly the type that `type` names.
// Component types are refused even when registered. The same reader is passed down to the record's
// own fields.
void FieldCodec::ReadRecord(std::type_index type, const json& value, void* out, FieldReader& reader) {
    const RegisteredType* registered = TypeRegistry::Find(type);
    if (!registered || registered->IsComponent()) throw FieldError("record type " + NameOf(type) + " is not registered");
    registered->ReadFields(value, out, reader);
}

// Mirrors ReadRecord: `value` must point to an object of the named type, and the caller's writer
// is passed on for the nested fields.
json FieldCodec::WriteRecord(std::type_index type, const void* value, FieldWriter& writer) {
    const RegisteredType* registered = TypeRegistry::Find(type);
    if (!registered || registered->IsComponent()) throw FieldError("record type " + NameOf(type) + " is not registered");
    return registered->WriteFields(value, writer);
}

}  // namespace Velmora::Scenes
