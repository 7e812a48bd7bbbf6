// DataController: the data controller game controllers make for themselves; every one of them
// works through the one shared SaveLoadManager.
#pragma once

#include <optional>
#include <string_view>

#include "game/persistence/IDataController.h"
#include "game/persistence/SaveLoadManager.h"

namespace Velmora::Data {

class DataController final : public IDataController {
public:
    DataController();

    using IDataController::GetData;
    using IDataController::SetData;

    std::optional<nlohmann::ordered_json> GetData(std::string_view Key) override;
    void SetData(std::string_view Key, const nlohmann::ordered_json& value) override;

private:
    Managers::SaveLoadManager* _saveLoadManager;
};

}  // namespace Velmora::Data
