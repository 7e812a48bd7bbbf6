// SlotLocker: the buy button of one locked inventory slot. SlotUnlocked tells who follows slot
// purchases (the onboarding) the slot that was bought.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Purchase {

class SlotLocker final : public Scenes::Component {
public:
    static inline Core::Event<Slots::InventorySlotController&> SlotUnlocked;
};

}  // namespace Velmora::Purchase
