// IDataSaveLoadDal: where the game's data values (the gold amount, limb area and slot records) are
// kept between runs. Implementations deal in JSON values; the typed SaveData and LoadData<T> turn
// any value the JSON library can convert (numbers, texts, enumerations, std::optional, records
// declared with VELMORA_DATA_RECORD) into JSON and back.
//
//   dal.SaveData("MainCurrency", 150);
//   const int gold = dal.LoadData<int>("MainCurrency");   // 0 when nothing is saved
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/persistence/JsonOptional.h"
#include "game/persistence/StoredJson.h"

namespace Velmora::DataAccessLayers {

class IDataSaveLoadDal {
public:
    virtual ~IDataSaveLoadDal() = default;

    // Replaces whatever the key held. A failure is logged, never thrown: the game goes on without
    // that save rather than stopping.
    virtual void SaveData(std::string_view key, const nlohmann::ordered_json& value) = 0;
    template <class T>
    void SaveData(std::string_view key, const T& value) {
        SaveData(key, nlohmann::ordered_json(value));
    }

    // The stored JSON value, or none when nothing is stored. Throws DataParseException when the
    // stored text is not JSON.
    virtual std::optional<nlohmann::ordered_json> LoadData(std::string_view key) = 0;
    // The value-initialised T when nothing is stored; DataParseException when the stored text is
    // not JSON of type T.
    template <class T>
    T LoadData(std::string_view key) {
        return FromStoredJson<T>(key, LoadData(key));
    }

    virtual bool HasKey(std::string_view key) = 0;

    // A missing key is no error.
    virtual void DeleteData(std::string_view key) = 0;
};

}  // namespace Velmora::DataAccessLayers
