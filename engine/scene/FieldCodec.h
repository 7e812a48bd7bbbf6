// Reads and writes field values as JSON, for every kind a registered field may have:
//   bool, integers (range-checked), float and double       JSON boolean / number
//   std::string                                             string
//   enums registered with TypeRegistry::Enum                name ("Common") or integer value
//   float2, float3, float4                                  [x, y], [x, y, z], [x, y, z, w]
//   quaternion                                              [x, y, z] Euler degrees, applied about
//                                                           Z, then X, then Y; or [x, y, z, w]
//   std::vector<T>, std::optional<T>                        array (at most FieldRange::MaxListItems
//                                                           items); value or null
//   records registered with TypeRegistry::Record            object of fields
//   Handle<SceneObject>, Handle<T>                          {"ref": "path"} or null
//   TemplateRef                                             {"template": "path"} or null
//   AssetRef<T>                                             {"asset": "path"} or null
// A read throws FieldError; the JSON kind must match (an integer field takes no 1.5, a string
// field no number). Writers produce what the readers accept, with quaternions as components so
// that a copy is exact.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateRef.h"

namespace Velmora::Scenes {

namespace FieldKinds {
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsHandle : std::false_type {};
template <class T> struct IsHandle<Handle<T>> : std::true_type { using Target = T; };
template <class T> struct IsAssetRef : std::false_type {};
template <class T> struct IsAssetRef<AssetRef<T>> : std::true_type { using Asset = T; };
template <class T> constexpr int FloatVectorSize = 0;
template <> inline constexpr int FloatVectorSize<float2> = 2;
template <> inline constexpr int FloatVectorSize<float3> = 3;
template <> inline constexpr int FloatVectorSize<float4> = 4;
}  // namespace FieldKinds

struct FieldCodec {
    template <class T>
    static void Read(const nlohmann::json& value, T& out, FieldReader& reader) {
        using namespace FieldKinds;
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) WrongKind("a boolean", value);
            out = value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            // The checked value comes back as its two's-complement bits, which convert exactly.
            out = T(ReadInteger(value, int64_t(std::numeric_limits<T>::min()), uint64_t(std::numeric_limits<T>::max()),
                                IntegerName(sizeof(T), std::is_signed_v<T>)));
        } else if constexpr (std::is_floating_point_v<T>) {
            out = T(ReadNumber(value, double(std::numeric_limits<T>::max()), sizeof(T) == 4 ? "float" : "double"));
        } else if constexpr (std::is_enum_v<T>) {
            out = T(ReadEnum(typeid(T), value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) WrongKind("a string", value);
            out = value.get<std::string>();
        } else if constexpr (FloatVectorSize<T> > 0) {
            ReadFloats(value, &out[0], FloatVectorSize<T>, FloatVectorSize<T>);
        } else if constexpr (std::is_same_v<T, quaternion>) {
            out = ReadQuaternion(value);
        } else if constexpr (IsVector<T>::value) {
            if (!value.is_array()) WrongKind("an array", value);
            RequireListSize(value.size());
            T items;
            items.reserve(value.size());
            for (size_t i = 0; i < value.size(); ++i) {
                typename T::value_type item{};
                try {
                    Read(value[i], item, reader);
                } catch (FieldError& error) {
                    error.Within("[" + std::to_string(i) + "]");
                    throw;
                }
                items.push_back(std::move(item));
            }
            out = std::move(items);
        } else if constexpr (IsOptional<T>::value) {
            if (value.is_null()) {
                out.reset();
                return;
            }
            typename T::value_type item{};
            Read(value, item, reader);
            out = std::move(item);
        } else if constexpr (IsHandle<T>::value) {
            using Target = typename IsHandle<T>::Target;
            if (value.is_null()) {
                out = T();
                return;
            }
            Object* target = reader.Resolve(value, ReferenceTarget::For<Target>());
            out = T(target ? dynamic_cast<Target*>(target) : nullptr);
        } else if constexpr (std::is_same_v<T, TemplateRef>) {
            out = value.is_null() ? TemplateRef() : TemplateRef{ReadTemplatePath(value)};
        } else if constexpr (IsAssetRef<T>::value) {
            if (value.is_null()) {
                out = T();
                return;
            }
            const std::string path = ReadPath(value, "asset");
            // A template named by an asset may name that asset back (a pool's copies return to
            // it). While the template is only checked, the asset further up is still being read;
            // it is complete before anything is built from the template.
            try {
                if (reader.ChecksOnly() && Resources::IsBeingRead(path)) {
                    out = T();
                    return;
                }
                out = T(path);
            } catch (const std::exception& error) {
                throw FieldError(error.what());
            }
        } else {
            static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>,
                          "a field is a supported kind or a default-constructible record");
            ReadRecord(typeid(T), value, &out, reader);
        }
    }

    template <class T>
    static nlohmann::json Write(const T& value, FieldWriter& writer) {
        using namespace FieldKinds;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>) return int64_t(value);
            else return uint64_t(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return double(value);
        } else if constexpr (std::is_enum_v<T>) {
            return WriteEnum(typeid(T), int64_t(value));
        } else if constexpr (FloatVectorSize<T> > 0) {
            nlohmann::json items = nlohmann::json::array();
            for (int i = 0; i < FloatVectorSize<T>; ++i) items.push_back(double(value[i]));
            return items;
        } else if constexpr (std::is_same_v<T, quaternion>) {
            return nlohmann::json::array({double(value.x), double(value.y), double(value.z), double(value.w)});
        } else if constexpr (IsVector<T>::value) {
            nlohmann::json items = nlohmann::json::array();
            for (const auto& item : value) items.push_back(Write<typename T::value_type>(item, writer));
            return items;
        } else if constexpr (IsOptional<T>::value) {
            return value ? Write(*value, writer) : nlohmann::json(nullptr);
        } else if constexpr (IsHandle<T>::value) {
            using Target = typename IsHandle<T>::Target;
            Target* target = value.Get();
            const Object* object = nullptr;
            if constexpr (std::is_base_of_v<Object, Target>) object = target;
            else object = dynamic_cast<const Object*>(target);
            return object ? writer.Reference(*object) : nlohmann::json(nullptr);
        } else if constexpr (std::is_same_v<T, TemplateRef>) {
            return value ? nlohmann::json{{"template", value.Path}} : nlohmann::json(nullptr);
        } else if constexpr (IsAssetRef<T>::value) {
            return value ? nlohmann::json{{"asset", value.Path()}} : nlohmann::json(nullptr);
        } else {
            return WriteRecord(typeid(T), &value, writer);
        }
    }

    // The name messages use for a C++ type: its registered name, else its unqualified C++ name.
    static std::string NameOf(std::type_index type);

    [[noreturn]] static void WrongKind(std::string_view expected, const nlohmann::json& value);
    // The path of {"<key>": "path"}, the only shape a template or asset reference has.
    static std::string ReadPath(const nlohmann::json& value, const char* key);

private:
    static const char* IntegerName(size_t size, bool isSigned);
    // Every list a file spells out is bounded (FieldRange::MaxListItems), whatever its field.
    static void RequireListSize(size_t size);
    static uint64_t ReadInteger(const nlohmann::json& value, int64_t min, uint64_t max, const char* typeName);
    static double ReadNumber(const nlohmann::json& value, double max, const char* typeName);
    static void ReadFloats(const nlohmann::json& value, float* out, size_t minCount, size_t maxCount);
    static quaternion ReadQuaternion(const nlohmann::json& value);
    static int64_t ReadEnum(std::type_index type, const nlohmann::json& value);
    static nlohmann::json WriteEnum(std::type_index type, int64_t value);
    static std::string ReadTemplatePath(const nlohmann::json& value);
    static void ReadRecord(std::type_index type, const nlohmann::json& value, void* out, FieldReader& reader);
    static nlohmann::json WriteRecord(std::type_index type, const void* value, FieldWriter& writer);
};

}  // namespace Velmora::Scenes
