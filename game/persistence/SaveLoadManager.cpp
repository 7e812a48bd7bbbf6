#include "game/persistence/SaveLoadManager.h"

#include "game/persistence/KeyValueDataSaveLoadDal.h"

namespace Velmora::Managers {

// Both are constant-initialised, so CreateInstance is safe even from another object's static
// initialisation.
std::atomic<SaveLoadManager*> SaveLoadManager::_instance{nullptr};
std::mutex SaveLoadManager::_lock;

SaveLoadManager::SaveLoadManager() : _dataSaveLoadDal(std::make_unique<DataAccessLayers::KeyValueDataSaveLoadDal>()) {}

SaveLoadManager& SaveLoadManager::CreateInstance() {
    SaveLoadManager* instance = _instance.load(std::memory_order_acquire);
    if (instance != nullptr) return *instance;
    std::lock_guard lock(_lock);
    instance = _instance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        // Never destroyed: controllers may still reach it from other objects' destructors at exit.
        instance = new SaveLoadManager();
        _instance.store(instance, std::memory_order_release);
    }
    return *instance;
}

std::optional<nlohmann::ordered_json> SaveLoadManager::LoadDataProcess(std::string_view key) {
    return _dataSaveLoadDal->LoadData(key);
}

bool SaveLoadManager::HasKeyAvailable(std::string_view key) { return _dataSaveLoadDal->HasKey(key); }

void SaveLoadManager::DeleteData(std::string_view name) { _dataSaveLoadDal->DeleteData(name); }

}  // namespace Velmora::Managers
