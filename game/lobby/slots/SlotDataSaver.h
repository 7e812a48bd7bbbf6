// SlotDataSaver: reads and writes one inventory slot's record. It is made with its slot, so a slot
// restored before it was ever enabled still saves under its own name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/lobby/slots/SlotData.h"
#include "game/persistence/DataController.h"

namespace Velmora::Slots {

class InventorySlotController;

class SlotDataSaver {
public:
    explicit SlotDataSaver(InventorySlotController& slot) : _inventorySlot(&slot) {}

    // The record under `key`, or none when there is none or it cannot be read (logged).
    std::optional<SlotData> LoadData(std::string_view key);
    void SaveData(std::string_view key, const SlotData& value);
    // The slot object's name, the record's key.
    std::string GetID() const;
    void Init(InventorySlotController& slot) { _inventorySlot = &slot; }

private:
    Data::DataController& Data();

    std::unique_ptr<Data::DataController> _dataController;
    InventorySlotController* _inventorySlot;
};

}  // namespace Velmora::Slots
