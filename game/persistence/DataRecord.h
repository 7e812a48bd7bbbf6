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
// are ignored. A member of the wrong JSON type is an error.
#pragma once

#include <nlohmann/json.hpp>

#include "game/persistence/JsonOptional.h"

// The library's own record macro only fills nlohmann::json, whose objects sort their members, and
// default-initialises the fallback record, leaving integers without a value; this one writes ordered
// objects and value-initialises.
#define VELMORA_DATA_RECORD(Type, ...)                                                                  \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                        \
    }                                                                                                   \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {       \
        const Type nlohmann_json_default_obj{};                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))         \
    }
