/*
 * Passes a slot's record to and from a data controller that is created on first use. The key comes
 * from the caller, and GetID supplies the slot's own.
 */
#include "game/lobby/slots/SlotDataSaver.h"

#include "engine/core/Log.h"
#include "game/lobby/slots/InventorySlotController.h"
#include "game/persistence/DataParseException.h"

namespace Velmora::Slots {

Data::DataController& SlotDataSaver::Data() {
    if (!_dataController) _dataController = std::make_unique<Data::DataController>();
    return *_dataController;
}

std::optional<SlotData> SlotDataSaver::LoadData(std::string_view key) {
    try {
        // Looked up untyped first, so a missing record gives none without a warning; one that
        // fails to parse is logged and also gives none.
        std::optional<nlohmann::ordered_json> stored = Data().GetData(key);
        if (!stored) return std::nullopt;
        return Data().GetData<SlotData>(key);
    } catch (const DataAccessLayers::DataParseException& error) {
        Log::Warn("Slot '{}': {}; it is restored empty", key, error.what());
        return std::nullopt;
    }
}

void SlotDataSaver::SaveData(std::string_view key, const SlotData& value) { Data().SetData(key, value); }

std::string SlotDataSaver::GetID() const { return _inventorySlot->GetID(); }

}  // namespace Velmora::Slots
