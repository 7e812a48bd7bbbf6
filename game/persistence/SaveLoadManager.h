// SaveLoadManager: the one shared way to the game's lasting data values, over the key-value access
// layer. Made by the first CreateInstance and kept for the rest of the process; every
// DataController holds it. CreateInstance may be called from any thread; the other operations run
// on the main thread, like all their callers.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/persistence/IDataSaveLoadDal.h"

namespace Velmora::Managers {

class SaveLoadManager {
public:
    static SaveLoadManager& CreateInstance();

    SaveLoadManager(const SaveLoadManager&) = delete;
    SaveLoadManager& operator=(const SaveLoadManager&) = delete;

    // Never throws for a store failure; it is logged.
    template <class T>
    void SaveDataProcess(std::string_view key, const T& value) {
        _dataSaveLoadDal->SaveData(key, value);
    }

    // The value-initialised T when nothing is stored; DataParseException when the stored text is
    // not JSON of type T.
    template <class T>
    T LoadDataProcess(std::string_view key) {
        return _dataSaveLoadDal->LoadData<T>(key);
    }
    // The stored JSON value, or none when nothing is stored.
    std::optional<nlohmann::ordered_json> LoadDataProcess(std::string_view key);

    bool HasKeyAvailable(std::string_view key);

    // A missing key is no error.
    void DeleteData(std::string_view name);

private:
    SaveLoadManager();

    static std::atomic<SaveLoadManager*> _instance;
    static std::mutex _lock;

    std::unique_ptr<DataAccessLayers::IDataSaveLoadDal> _dataSaveLoadDal;
};

}  // namespace Velmora::Managers
