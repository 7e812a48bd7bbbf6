// The error a load throws when the text stored under a key is not valid JSON, or not JSON of the
// type asked for. The text names the key; the stored value is left as it was.
#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace Velmora::DataAccessLayers {

class DataParseException : public std::runtime_error {
public:
    DataParseException(std::string_view key, std::string_view problem)
        : std::runtime_error(fmt::format("The value stored under key {:?} cannot be read: {}", key, problem)) {}
};

}  // namespace Velmora::DataAccessLayers
