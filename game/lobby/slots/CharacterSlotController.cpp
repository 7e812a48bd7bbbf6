/*
 * Adds a static event to the inventory slot's drop and removal, raised after the base work or the
 * save is done.
 */
#include "game/lobby/slots/CharacterSlotController.h"

namespace Velmora::Slots {

bool CharacterSlotController::Dropped(ItemController& item, bool isSave, bool isUndrop, bool isInitialize) {
    // A refused drop raises no event.
    if (!InventorySlotController::Dropped(item, isSave, isUndrop, isInitialize)) return false;
    DroppedItem.Invoke(*this);
    return true;
}

void CharacterSlotController::UnDropped() {
    _isEmpty = true;
    SlotDataClear();
    UnDroppedItem.Invoke(*this);
}

}  // namespace Velmora::Slots
