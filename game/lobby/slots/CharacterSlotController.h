// CharacterSlotController: a slot on the character. Besides saving like any inventory slot it
// tells DroppedItem of every limb put on and UnDroppedItem of every limb taken off (the slot's
// CurrentItem is still the leaving icon then); the limb mirror, the stats, the sell panel and the
// fight button count them.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "game/lobby/inventory/LimbAreaController.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Slots {

class CharacterSlotController final : public InventorySlotController {
public:
    static inline Core::Event<CharacterSlotController&> DroppedItem;
    static inline Core::Event<CharacterSlotController&> UnDroppedItem;

    // The character's mounting point this slot dresses.
    Scenes::Handle<Controllers::LimbAreaController> _limbAreaController;

    Controllers::LimbAreaController* LimbAreaController() const { return _limbAreaController.Get(); }

    bool Dropped(ItemController& item, bool isSave, bool isUndrop, bool isInitialize) override;
    void UnDropped() override;
};

}  // namespace Velmora::Slots
