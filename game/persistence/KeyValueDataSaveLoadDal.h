// KeyValueDataSaveLoadDal: keeps each data value as its compact JSON text (150, "abc",
// {"Path":"abc","itemLevel":2}) under the caller's key, unchanged, in the current preference store
// (Prefs::PreferenceStore::Current()). Holds no state of its own.
#pragma once

#include <optional>
#include <string_view>

#include "game/persistence/IDataSaveLoadDal.h"

namespace Velmora::DataAccessLayers {

class KeyValueDataSaveLoadDal final : public IDataSaveLoadDal {
public:
    using IDataSaveLoadDal::LoadData;
    using IDataSaveLoadDal::SaveData;

    void SaveData(std::string_view key, const nlohmann::ordered_json& value) override;
    // A key that holds no text (never saved, deleted, or holding an integer) gives none.
    std::optional<nlohmann::ordered_json> LoadData(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    void DeleteData(std::string_view key) override;
};

}  // namespace Velmora::DataAccessLayers
