// PurchaseSucces: what a paid (or free) purchase does once it may go ahead: unlock the slot, make
// a level-1 icon of the drawn item and drop it in. Succesed tells who follows purchases (the
// onboarding) the slot that was filled.
#pragma once

#include "engine/core/Event.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Purchase {

class PurchaseSucces {
public:
    static inline Core::Event<Slots::InventorySlotController&> Succesed;
};

}  // namespace Velmora::Purchase
