#include "game/persistence/KeyValueDataSaveLoadDal.h"

#include <cstddef>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/DataParseException.h"

namespace Velmora::DataAccessLayers {

namespace {

// Stored text comes from a file anyone can edit; these keep a damaged value from costing more than
// a parse error. Saves obey the same size bound so that everything saved can be loaded again.
constexpr std::size_t MaxTextBytes = 8u << 20;
constexpr int MaxDepth = 64;

}  // namespace

void KeyValueDataSaveLoadDal::SaveData(std::string_view key, const nlohmann::ordered_json& value) {
    try {
        // Throws on a text that is not UTF-8 rather than storing something a load would refuse.
        const std::string text = value.dump();
        if (text.size() > MaxTextBytes) {
            Log::Error("Not saving key {:?}: its JSON text is {} bytes, more than the {} a load accepts", key,
                       text.size(), MaxTextBytes);
            return;
        }
        Prefs::PreferenceStore::Current()->SetString(key, text);
    } catch (const std::exception& error) {
        Log::Error("Could not save key {:?}: {}", key, error.what());
    }
}

std::optional<nlohmann::ordered_json> KeyValueDataSaveLoadDal::LoadData(std::string_view key) {
    const std::string text = Prefs::PreferenceStore::Current()->GetString(key);
    if (text.empty()) return std::nullopt;
    if (text.size() > MaxTextBytes) {
        throw DataParseException(key, "the stored text is " + std::to_string(text.size()) + " bytes, more than " +
                                          std::to_string(MaxTextBytes));
    }
    const auto boundDepth = [key](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json&) {
        const bool opens = event == nlohmann::ordered_json::parse_event_t::object_start ||
                           event == nlohmann::ordered_json::parse_event_t::array_start;
        if (opens && depth >= MaxDepth) {
            throw DataParseException(key, "the stored JSON is nested deeper than " + std::to_string(MaxDepth));
        }
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text, boundDepth);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw DataParseException(key, error.what());
    }
}

bool KeyValueDataSaveLoadDal::HasKey(std::string_view key) { return Prefs::PreferenceStore::Current()->HasKey(key); }

void KeyValueDataSaveLoadDal::DeleteData(std::string_view key) { Prefs::PreferenceStore::Current()->DeleteKey(key); }

}  // namespace Velmora::DataAccessLayers
