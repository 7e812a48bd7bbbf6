/*
 * Searches the slots afresh on each call, so slots filled or unlocked since the last purchase are
 * seen.
 */
#include "game/lobby/purchase/PurchaseConditionSlot.h"

namespace Velmora::Purchase {

PurchaseConditionSlot::PurchaseConditionSlot(std::vector<Scenes::Handle<Slots::InventorySlotController>> inventorySlots)
    : _inventorySlots(std::move(inventorySlots)) {}

Slots::InventorySlotController* PurchaseConditionSlot::GetFillableSlot() const {
    // A handle that resolves to no slot is passed over.
    for (const auto& handle : _inventorySlots)
        if (Slots::InventorySlotController* slot = handle.Get(); slot && slot->IsFillable()) return slot;
    return nullptr;
}

}  // namespace Velmora::Purchase
