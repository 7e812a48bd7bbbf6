// SlotLocker: the buy button of one locked inventory slot. A click (the button on the same object,
// unless _button names another) buys the slot for slotPrice gold: unlocked with its sound, its
// record saved; too little gold shows "You don't have enough gold" and changes nothing; a slot no
// longer locked is not sold again. SlotUnlocked tells who follows slot purchases (the onboarding)
// the slot that was bought.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Purchase {

class SlotLocker final : public Scenes::Component {
public:
    static inline Core::Event<Slots::InventorySlotController&> SlotUnlocked;

    Scenes::Handle<Slots::InventorySlotController> inventorySlot;
    int32_t slotPrice = 0;
    Scenes::Handle<Ui::Button> _button;

    int32_t SlotPrice() const { return slotPrice; }
    void SlotPurchase();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The check scene files run on a locker: throws FieldError naming the field.
void CheckSlotLocker(const SlotLocker& locker);

}  // namespace Velmora::Purchase
