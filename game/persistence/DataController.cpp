/*
 * Forwards each read and write to the shared manager and caches nothing; a DataParseException from
 * a read passes through to the caller.
 */
#include "game/persistence/DataController.h"

namespace Velmora::Data {

DataController::DataController() : _saveLoadManager(&Managers::SaveLoadManager::CreateInstance()) {}

std::optional<nlohmann::ordered_json> DataController::GetData(std::string_view Key) {
    return _saveLoadManager->LoadDataProcess(Key);
}

void DataController::SetData(std::string_view Key, const nlohmann::ordered_json& value) {
    _saveLoadManager->SaveDataProcess(Key, value);
}

}  // namespace Velmora::Data
