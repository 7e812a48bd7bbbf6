// PurchaseSucces: what a paid (or free) purchase does once it may go ahead: unlock the slot, make
// a level-1 icon of the drawn item and drop it in. Succesed tells who follows purchases (the
// onboarding) the slot that was filled.
//
// The item is drawn (ItemFor) before anything is paid, so a draw that finds no asset refuses the
// purchase with nothing taken; Succes refuses an occupied slot, so no icon is ever left outside a
// slot.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/enums/LimbType.h"
#include "game/lobby/purchase/PurchaseItemGenerateLogic.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Purchase {

class PurchaseSucces {
public:
    static inline Core::Event<Slots::InventorySlotController&> Succesed;

    PurchaseSucces(Scenes::Handle<Scenes::SceneObject> itemTemplate, Scenes::Handle<Ui::RectTransform> itemContainer,
                   std::shared_ptr<PurchaseItemGenerateLogic> purchaseItemGenerateLogic);

    // The next item of the deck for `limbType`; null (logged) when the shop's data has none.
    std::shared_ptr<Inventory::InventoryItemData> ItemFor(Enums::LimbType limbType);
    // Puts a level-1 icon of `item` into `slot`, unlocking it. False (logged, nothing changed)
    // when the slot holds an icon already or the icon cannot be made.
    bool Succes(Enums::LimbType limbType, Slots::InventorySlotController& slot, std::shared_ptr<Inventory::InventoryItemData> item);
    // A new, active icon under the container; null without a template or container.
    Slots::ItemController* ItemGenerate(std::shared_ptr<Inventory::InventoryItemData> item);

private:
    Scenes::Handle<Scenes::SceneObject> _itemTemplate;
    Scenes::Handle<Ui::RectTransform> _itemContainer;
    std::shared_ptr<PurchaseItemGenerateLogic> _purchaseItemGenerateLogic;
};

}  // namespace Velmora::Purchase
