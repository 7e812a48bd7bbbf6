// The asset tree: scenes (Scenes/), templates (Templates/) and data assets (Resources/) live below
// one root folder. Paths given by files and scripts are relative, '/'-separated and resolve only
// inside their folder; anything else reads as "not found", so no file can make a path reach
// outside the tree (symbolic links included).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Velmora::Scenes {

class Assets {
public:
    // The root set by SetRoot, else $VELMORA_ASSETS, else the repository's assets/ folder.
    static std::filesystem::path Root();
    // For tests and tools; an empty path goes back to the environment or the built-in default.
    static void SetRoot(std::filesystem::path root);

    // The canonical file `<folder>/<path><extension>` below the root. Throws AssetError
    // "not found: <path>" for an empty or absolute path, an empty, "." or ".." segment, a
    // backslash, a file that does not exist or is no regular file, or one whose canonical
    // location lies outside the folder.
    static std::filesystem::path Resolve(std::string_view folder, std::string_view path, std::string_view extension = ".json");
    // The same rules for a folder outside the tree (files the build writes, for instance).
    static std::filesystem::path ResolveIn(const std::filesystem::path& folder, std::string_view path, std::string_view extension);
    // How messages name that file: "<folder>/<path><extension>".
    static std::string Label(std::string_view folder, std::string_view path, std::string_view extension = ".json");
};

}  // namespace Velmora::Scenes
