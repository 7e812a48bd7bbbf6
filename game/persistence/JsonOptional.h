// Stores std::optional as JSON the way a nullable reference is stored: none as null, a value as the
// value's own JSON. This JSON library version has no std::optional support of its own.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& json, const std::optional<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }

    template <class BasicJsonType>
    static void from_json(const BasicJsonType& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value = json.template get<T>();
        }
    }
};

}  // namespace nlohmann
