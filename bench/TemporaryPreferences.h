// A preference store in a file of its own for as long as a benchmark's world lives: the game's
// systems and scripts read and write preferences, and a benchmark must never touch the player's.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/prefs/PreferenceStore.h"

namespace Velmora::Bench {

class TemporaryPreferences {
public:
    TemporaryPreferences()
        : _path(std::filesystem::temp_directory_path() /
                ("velmora-bench-" + std::to_string(getpid()) + "-" + std::to_string(_count++) + ".db")) {
        Prefs::PreferenceStore::SetCurrent(std::make_shared<Prefs::PreferenceStore>(_path));
    }
    ~TemporaryPreferences() {
        Prefs::PreferenceStore::SetCurrent(nullptr);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path.string() + suffix);
    }
    TemporaryPreferences(const TemporaryPreferences&) = delete;
    TemporaryPreferences& operator=(const TemporaryPreferences&) = delete;

private:
    static inline int _count = 0;
    std::filesystem::path _path;
};

}  // namespace Velmora::Bench
