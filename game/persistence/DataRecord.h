// VELMORA_DATA_RECORD(Type, field, ...): declares how a saved record is stored: a JSON object with
// one member per listed field, named exactly as the field, in the listed order. List every public
// field, in declaration order, because the stored text follows the list. Use it in the record's
// namespace. Nested records need their own declaration; enumerations are stored as integers,
// std::optional fields as null when empty.
//
//   struct LimbAreaModel { std::string Path; std::int32_t itemLevel = 0; };
//   VELMORA_DATA_RECORD(LimbAreaModel, Path, itemLevel)   // {"Path":"abc","itemLevel":2}
//
// Reading is lenient the way saves written by older builds need: a member missing from the stored
// object leaves the field at its value-initialised default, and members the record does not list
// are ignored. A member of the wrong JSON type is an error, and so is an integer or enumeration
// member whose number is no value of the field's type (a fraction, or out of its range), as for top-level values.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/persistence/JsonOptional.h"

namespace Velmora::Data::RecordFields {

// The library turns any number into any integer type with a plain cast, so a damaged 3000000000 or
// 1.5 inside a record would silently read as some other amount.
template <class T>
void RequireInteger(const nlohmann::ordered_json& value, const char* name) {
    if (!value.is_number()) return;  // the library's own type error names the wrong kind
    const bool fits = value.is_number_unsigned()  ? std::in_range<T>(value.template get<std::uint64_t>())
                      : value.is_number_integer() ? std::in_range<T>(value.template get<std::int64_t>())
                                                  : false;
    if (!fits)
        throw nlohmann::detail::out_of_range::create(
            406, std::string("member \"") + name + "\": " + value.dump() + " is not a value of its integer type", &value);
}

template <class T>
void Read(const nlohmann::ordered_json& record, const char* name, T& field, const T& fallback) {
    if (!record.is_object())
        throw nlohmann::detail::type_error::create(302, std::string("type must be object, but is ") + record.type_name(), &record);
    const auto member = record.find(name);
    if (member == record.end()) {
        field = fallback;
        return;
    }
    if constexpr (std::is_enum_v<T>) RequireInteger<std::underlying_type_t<T>>(*member, name);
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) RequireInteger<T>(*member, name);
    field = member->template get<T>();
}

}  // namespace Velmora::Data::RecordFields

#define VELMORA_DATA_RECORD_FROM(v1) \
    ::Velmora::Data::RecordFields::Read(nlohmann_json_j, #v1, nlohmann_json_t.v1, nlohmann_json_default_obj.v1);

// The library's own record macro only fills nlohmann::json, whose objects sort their members, and
// default-initialises the fallback record, leaving integers without a value; this one writes ordered
// objects and value-initialises.
#define VELMORA_DATA_RECORD(Type, ...)                                                                  \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                        \
    }                                                                                                   \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {       \
        const Type nlohmann_json_default_obj{};                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VELMORA_DATA_RECORD_FROM, __VA_ARGS__))       \
    }
