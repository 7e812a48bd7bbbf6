/*
 * Registers the slot, icon and inventory manager types with the field names scene files use for
 * them. RegisterSlotTypes has to run before a scene file naming these types is read. Both
 * inventory slot kinds share one field list, and a member without a Field entry here cannot be set
 * from a file.
 */
#include "game/lobby/slots/SlotTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "game/lobby/inventory/InventoryManager.h"
#include "game/lobby/inventory/InventoryTypes.h"
#include "game/lobby/slots/CharacterSlotController.h"
#include "game/lobby/slots/ItemController.h"
#include "game/lobby/slots/ItemSlotController.h"

namespace Velmora::Slots {

namespace {

// Slot is the registered type, while the member pointers name its base classes, so a derived slot
// gets the same fields. The builder is returned so that the caller can chain further ones.
template <class Slot>
Scenes::TypeBuilder<Slot> InventorySlotFields(const char* name) {
    return Scenes::TypeRegistry::Component<Slot>(name)
        .Field("slotRectTransform", &SlotBase::slotRectTransform)
        .Field("lockImage", &InventorySlotController::lockImage)
        .Field("isLocked", &InventorySlotController::isLocked)
        .Field("frameImage", &InventorySlotController::frameImage)
        .Field("priceObject", &InventorySlotController::priceObject)
        .Field("lockedColor", &InventorySlotController::lockedColor)
        .Field("unlockedColor", &InventorySlotController::unlockedColor);
}

}  // namespace

void RegisterSlotTypes() {
    // Repeated or concurrent calls register once, and a concurrent caller waits until that is
    // done. If the registration throws, the flag stays unset and the next call starts again from
    // the top.
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        Inventory::RegisterInventoryTypes();
        InventorySlotFields<InventorySlotController>("InventorySlotController");
        InventorySlotFields<CharacterSlotController>("CharacterSlotController")
            .Field("_limbAreaController", &CharacterSlotController::_limbAreaController);
        // Derives straight from SlotBase, so it lists slotRectTransform itself and has no lock
        // fields.
        TypeRegistry::Component<ItemSlotController>("ItemSlotController")
            .Field("slotRectTransform", &SlotBase::slotRectTransform)
            .Field("item", &ItemSlotController::item);
        // The asset, level and container are no file fields; ItemInitialize supplies them at run
        // time.
        TypeRegistry::Component<ItemController>("ItemController")
            .Field("itmeBackgroundImage", &ItemController::itmeBackgroundImage)
            .Field("itmeImage", &ItemController::itmeImage)
            .Field("rectTransform", &ItemController::rectTransform)
            .Field("canvasGroup", &ItemController::canvasGroup);
        TypeRegistry::Record<Inventory::OldItemAttach>("OldItemAttach")
            .Field("inventorySlots", &Inventory::OldItemAttach::inventorySlots)
            .Field("itemDatas", &Inventory::OldItemAttach::itemDatas)
            .Field("itemTemplate", &Inventory::OldItemAttach::itemTemplate)
            .Field("itemContainer", &Inventory::OldItemAttach::itemContainer);
        TypeRegistry::Component<Inventory::InventoryManager>("InventoryManager")
            .Field("oldItemAttach", &Inventory::InventoryManager::oldItemAttach)
            .Check(Inventory::CheckInventoryManager);
    });
}

}  // namespace Velmora::Slots
