/*
 * Maps a clip path to a file under one of the roots and decodes it at most once. Load checks the
 * spelling of the path, takes the first root that holds the file, and then consults a process-wide
 * cache before reading. TryLoad wraps Load and turns its clip errors into null. The override, the
 * cache and the set of reported paths are unguarded statics shared by all callers.
 */
#include "engine/audio/AudioClips.h"

#include <fstream>
#include <map>
#include <set>

#include "engine/audio/AudioClipError.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

#ifndef VELMORA_GENERATED_AUDIO_DIR
#define VELMORA_GENERATED_AUDIO_DIR ""
#endif

namespace Velmora::Audio {

namespace fs = std::filesystem;

namespace {

// Far above any sound of the game; a bigger file is a mistake, not a clip.
constexpr std::uintmax_t MaxClipBytes = 64u << 20;

fs::path& GeneratedOverride() {
    static fs::path root;
    return root;
}

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}

void CheckPath(const std::string& path) {
    if (path.empty()) throw AudioClipError(path, "empty path");
    if (path.front() == '/' || path.find('\\') != std::string::npos) throw AudioClipError(path, "not found");
    size_t start = 0;
    // The bound includes the end of the string so that a trailing slash yields one more, empty
    // segment: "Sounds/" is rejected at start 7.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") throw AudioClipError(path, "not found");
        start = end + 1;
    }
}

// The canonical file for `path` below `root`, or empty when there is none inside it.
fs::path Locate(const fs::path& root, const std::string& path) {
    std::error_code error;
    const fs::path base = fs::canonical(root, error);
    if (error) return {};
    // Resolving symbolic links before the comparison below means a link that leads out of the root
    // is caught. A missing file sets the error and counts as not found here.
    const fs::path file = fs::canonical(base / (path + ".wav"), error);
    if (error || !fs::is_regular_file(file, error)) return {};
    // Compares whole path components, so a root /a/Audio does not match a file below /a/Audio2.
    const auto [rootEnd, fileAt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (rootEnd != base.end()) return {};
    return file;
}

}  // namespace

fs::path AudioClips::GeneratedRoot() {
    return GeneratedOverride().empty() ? fs::path(VELMORA_GENERATED_AUDIO_DIR) : GeneratedOverride();
}

void AudioClips::SetGeneratedRoot(fs::path root) { GeneratedOverride() = std::move(root); }

std::vector<fs::path> AudioClips::Roots() { return {Scenes::Assets::Root() / "Audio", GeneratedRoot()}; }

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    CheckPath(path);
    fs::path file;
    for (const fs::path& root : Roots()) {
        if (root.empty()) continue;
        file = Locate(root, path);
        // The first hit wins, so a hand-made clip hides a generated one of the same path.
        if (!file.empty()) break;
    }
    if (file.empty()) throw AudioClipError(path, "not found");

    auto& cache = Cache();
    // The key is the resolved file, not the requested path, so different paths to one file share a
    // clip, which keeps the name it was first loaded under.
    if (auto it = cache.find(file.string()); it != cache.end()) return it->second;

    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw AudioClipError(path, "cannot be read: " + error.message());
    if (size > MaxClipBytes) throw AudioClipError(path, "larger than " + std::to_string(MaxClipBytes >> 20) + " MiB");
    std::vector<std::uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) throw AudioClipError(path, "cannot be read");
    auto clip = std::make_shared<const AudioClip>(AudioClip::FromWav(bytes, path));
    // Reached only after a successful decode; a failed load leaves no entry and is tried again on
    // the next call.
    cache.emplace(file.string(), clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClips::TryLoad(const std::string& path) {
    try {
        return Load(path);
    } catch (const AudioClipError& e) {
        static std::set<std::string> reported;
        // Insertion succeeds only the first time a path fails, which keeps a clip requested every
        // frame from filling the log.
        if (reported.insert(path).second) Log::Error("{}", e.what());
        return nullptr;
    }
}

}  // namespace Velmora::Audio
