// IDataController: what a game controller holds to read and write its lasting data values by key.
// Implementations deal in JSON values; the typed GetData<T> and SetData convert like
// IDataSaveLoadDal's.
//
//   const int gold = data.GetData<int>("MainCurrency");
//   data.SetData("MainCurrency", gold + 5);
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/persistence/JsonOptional.h"
#include "game/persistence/StoredJson.h"

namespace Velmora::Data {

class IDataController {
public:
    virtual ~IDataController() = default;

    // The stored JSON value, or none when nothing is stored.
    virtual std::optional<nlohmann::ordered_json> GetData(std::string_view Key) = 0;
    // The value-initialised T when nothing is stored; DataParseException when the stored text is
    // not JSON of type T.
    template <class T>
    T GetData(std::string_view Key) {
        return DataAccessLayers::FromStoredJson<T>(Key, GetData(Key));
    }

    // Never throws for a store failure; it is logged.
    virtual void SetData(std::string_view Key, const nlohmann::ordered_json& value) = 0;
    template <class T>
    void SetData(std::string_view Key, const T& value) {
        SetData(Key, nlohmann::ordered_json(value));
    }
};

}  // namespace Velmora::Data
