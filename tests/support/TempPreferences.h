// A preference store in a fresh temporary folder, installed as the current one for as long as
// this lives: scenes whose scripts read settings (the sound switch) load in tests as in the game.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/prefs/PreferenceStore.h"

namespace Velmora::Tests {

class TempPreferences {
public:
    TempPreferences() {
        static int made = 0;
        _folder = std::filesystem::temp_directory_path() /
                  ("velmora-test-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        _store = std::make_shared<Prefs::PreferenceStore>(_folder / "preferences.db");
        Prefs::PreferenceStore::SetCurrent(_store);
    }
    ~TempPreferences() {
        Prefs::PreferenceStore::SetCurrent(nullptr);
        _store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    TempPreferences(const TempPreferences&) = delete;
    TempPreferences& operator=(const TempPreferences&) = delete;

    Prefs::PreferenceStore& Store() { return *_store; }

private:
    std::filesystem::path _folder;
    std::shared_ptr<Prefs::PreferenceStore> _store;
};

}  // namespace Velmora::Tests
