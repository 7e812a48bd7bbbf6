// FromStoredJson<T>: the value a stored JSON value stands for, shared by every layer that hands
// typed values to its callers. Nothing stored gives the value-initialised T: 0, an all-zero record,
// an empty optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/persistence/DataParseException.h"
#include "game/persistence/JsonOptional.h"

namespace Velmora::DataAccessLayers {

template <class T>
T FromStoredJson(std::string_view key, const std::optional<nlohmann::ordered_json>& json) {
    if (!json) return T{};
    // The library converts any number to any integer type with a plain cast, so a damaged
    // 3000000000 or 1.5 would silently read as some other amount.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (json->is_number()) {
            const bool fits = json->is_number_unsigned()  ? std::in_range<T>(json->template get<std::uint64_t>())
                              : json->is_number_integer() ? std::in_range<T>(json->template get<std::int64_t>())
                                                          : false;
            if (!fits) throw DataParseException(key, json->dump() + " is not a value of the requested integer type");
        }
    }
    try {
        return json->template get<T>();
    } catch (const nlohmann::ordered_json::exception& error) {
        throw DataParseException(key, error.what());
    }
}

}  // namespace Velmora::DataAccessLayers
