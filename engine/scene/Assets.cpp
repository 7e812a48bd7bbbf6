/*
 * Turns relative asset names into canonical files and refuses whatever leads out of the given
 * folder. The name is checked as text first, then folder and file are both canonicalised and
 * compared, so a link is judged by its target. The root is looked up at each Resolve, so SetRoot
 * affects later calls only.
 */
#include "engine/scene/Assets.h"

#include <cstdlib>
#include <system_error>

#include "engine/scene/AssetError.h"

#ifndef VELMORA_ASSET_DIR
#define VELMORA_ASSET_DIR "assets"
#endif

namespace Velmora::Scenes {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

bool IsWellFormed(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty segment covers a doubled or trailing slash: for "a/" start becomes 2, the end
        // of the text, and the segment there is empty.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// Compares whole path elements, so /a/Scenes2/x is not inside /a/Scenes, though the text is a
// prefix. The folder itself does not count as inside.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f)
        if (f == file.end() || *f != *d) return false;
    return f != file.end();
}

}  // namespace

std::filesystem::path Assets::Root() {
    if (!Override().empty()) return Override();
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("VELMORA_ASSETS"); env && *env) return env;
    return VELMORA_ASSET_DIR;
}

void Assets::SetRoot(std::filesystem::path root) { Override() = std::move(root); }

std::string Assets::Label(std::string_view folder, std::string_view path, std::string_view extension) {
    return std::string(folder) + "/" + std::string(path) + std::string(extension);
}

std::filesystem::path Assets::Resolve(std::string_view folder, std::string_view path, std::string_view extension) {
    return ResolveIn(Root() / folder, path, extension);
}

std::filesystem::path Assets::ResolveIn(const std::filesystem::path& folder, std::string_view path, std::string_view extension) {
    const AssetError notFound({}, "not found: " + std::string(path));
    if (!IsWellFormed(path)) throw notFound;
    std::error_code error;
    // The folder must be canonical too: a link in its own path would make the comparison with the
    // resolved file fail.
    const std::filesystem::path base = std::filesystem::canonical(folder, error);
    if (error) throw notFound;
    const std::filesystem::path file = std::filesystem::canonical(base / (std::string(path) + std::string(extension)), error);
    if (error || !IsInside(file, base) || !std::filesystem::is_regular_file(file, error)) throw notFound;
    return file;
}

}  // namespace Velmora::Scenes
