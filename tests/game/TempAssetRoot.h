// A throw-away asset tree for one test: files written below it are what Resources, Templates and
// scene loads see until it goes, when the default root comes back.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/Assets.h"

namespace Velmora::Tests {

class TempAssetRoot {
public:
    TempAssetRoot() {
        static int made = 0;
        // Loaded assets are cached by file, so every tree gets a path of its own.
        _root = std::filesystem::temp_directory_path() /
                ("velmora-game-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        Scenes::Assets::SetRoot(_root);
    }
    ~TempAssetRoot() {
        Scenes::Assets::SetRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // `relative` as below the root, e.g. "Resources/Pools/Sparks.json".
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path _root;
};

}  // namespace Velmora::Tests
