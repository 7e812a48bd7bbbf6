// PurchaseConditionSlot: where a purchase goes: the first of the shop's slots, in their order,
// that is empty and unlocked.
#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Purchase {

class PurchaseConditionSlot {
public:
    explicit PurchaseConditionSlot(std::vector<Scenes::Handle<Slots::InventorySlotController>> inventorySlots);

    // Null when every slot is full or locked.
    Slots::InventorySlotController* GetFillableSlot() const;

private:
    std::vector<Scenes::Handle<Slots::InventorySlotController>> _inventorySlots;
};

}  // namespace Velmora::Purchase
