/*
 * Turns a template path into a parsed, shared ObjectFile, reading each file at most once as long
 * as the read succeeds. Load and Require both go through Read, which keeps finished templates and
 * the files now being read in one process-wide cache.
 */
#include "engine/scene/Templates.h"

#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Assets.h"
#include "engine/scene/JsonReader.h"

namespace Velmora::Scenes {

namespace {

struct Cache {
    // By canonical file, so that every spelling of one file shares one template.
    std::unordered_map<std::string, std::shared_ptr<const ObjectFile>> Loaded;
    std::set<std::string> Reading;
};

Cache& Files() {
    static Cache cache;
    return cache;
}

// Returns null only when allowReading is set and the file is still being read further up the call;
// failures throw.
std::shared_ptr<const ObjectFile> Read(const std::string& path, bool allowReading) {
    const std::string file = Assets::Resolve("Templates", path).string();
    Cache& cache = Files();
    if (const auto it = cache.Loaded.find(file); it != cache.Loaded.end()) return it->second;
    if (cache.Reading.contains(file)) {
        if (allowReading) return nullptr;
        throw std::logic_error("template '" + path + "' is used while it is being read");
    }
    cache.Reading.insert(file);
    try {
        const std::string label = Assets::Label("Templates", path);
        auto loaded = std::make_shared<const ObjectFile>(ObjectFile::ReadTemplate(label, JsonReader::ReadFile(file, label)));
        cache.Reading.erase(file);
        // Stored only once whole, so a failed read leaves no entry behind and a later call tries
        // the file again.
        return cache.Loaded[file] = std::move(loaded);
    } catch (...) {
        cache.Reading.erase(file);
        throw;
    }
}

}  // namespace

std::shared_ptr<const ObjectFile> Templates::Load(const std::string& path) { return Read(path, false); }

void Templates::Require(const std::string& path) { Read(path, true); }

}  // namespace Velmora::Scenes
