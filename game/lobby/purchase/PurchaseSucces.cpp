/*
 * Draws an item for a limb type and, in a separate step, turns it into an icon inside a slot. The
 * caller calls ItemFor first and passes its result to Succes, which has ItemGenerate copy the
 * template and then drops the copy into the slot.
 */
#include "game/lobby/purchase/PurchaseSucces.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneRuntime.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Purchase {

PurchaseSucces::PurchaseSucces(Scenes::Handle<Scenes::SceneObject> itemTemplate, Scenes::Handle<Ui::RectTransform> itemContainer,
                               std::shared_ptr<PurchaseItemGenerateLogic> purchaseItemGenerateLogic)
    : _itemTemplate(std::move(itemTemplate)),
      _itemContainer(std::move(itemContainer)),
      _purchaseItemGenerateLogic(std::move(purchaseItemGenerateLogic)) {}

std::shared_ptr<Inventory::InventoryItemData> PurchaseSucces::ItemFor(Enums::LimbType limbType) {
    if (!_purchaseItemGenerateLogic) return nullptr;
    GeneratedItem drawn = _purchaseItemGenerateLogic->GetItem(limbType);
    // An empty deck has told of itself already.
    if (!drawn.item && !_purchaseItemGenerateLogic->Deck().empty())
        Log::Error("The shop has no item of kind {} for the rarity drawn (PurchaseProgress.itemDatas); the purchase is refused",
                   int32_t(limbType));
    return drawn.item;
}

Slots::ItemController* PurchaseSucces::ItemGenerate(std::shared_ptr<Inventory::InventoryItemData> item) {
    Scenes::SceneObject* original = _itemTemplate.Get();
    Ui::RectTransform* container = _itemContainer.Get();
    // The component is looked for on the original before copying, so a bad template leaves no
    // stray copy behind, and the copy's own component is used below without another test.
    if (!original || !container || !original->GetComponent<Slots::ItemController>()) return nullptr;
    Scenes::SceneObject& copy = Scenes::Instantiate(*original, &container->Owner());
    // The template is kept inactive, so the copy has to be switched on.
    copy.SetActive(true);
    Slots::ItemController* icon = copy.GetComponent<Slots::ItemController>();
    icon->ItemInitialize(std::move(item), 1, container);
    return icon;
}

bool PurchaseSucces::Succes(Enums::LimbType limbType, Slots::InventorySlotController& slot,
                            std::shared_ptr<Inventory::InventoryItemData> item) {
    // Tested before the icon is made, so there is nothing to clean up on this exit.
    if (!slot.IsEmpty()) {
        Log::Warn("Slot '{}' holds an item already; the new item of kind {} is not put there", slot.GetID(), int32_t(limbType));
        return false;
    }
    Slots::ItemController* icon = item ? ItemGenerate(std::move(item)) : nullptr;
    if (!icon) return false;
    slot.UnLock();
    if (!slot.Dropped(*icon, true, true, false)) {
        // The refused icon already sits under the container and would stay there, so its whole
        // object is destroyed.
        icon->Runtime().Destroy(icon->Owner());
        return false;
    }
    // Raised after the drop has succeeded, so listeners are handed a slot that took its icon.
    Succesed.Invoke(slot);
    return true;
}

}  // namespace Velmora::Purchase
