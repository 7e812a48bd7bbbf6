// Bounded JSON parsing for everything read from the asset tree: files above MaxFileSize, nesting
// deeper than MaxDepth and duplicate keys in an object (where one value would silently replace
// the other) are refused like malformed text, with an AssetError naming the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velmora::Scenes {

class JsonReader {
public:
    static constexpr std::uintmax_t MaxFileSize = 16u << 20;
    static constexpr size_t MaxDepth = 64;

    // `label` names the source in errors ("Scenes/Game.json").
    static nlohmann::json Parse(std::string_view text, const std::string& label);
    static nlohmann::json ReadFile(const std::filesystem::path& file, const std::string& label);
};

}  // namespace Velmora::Scenes
