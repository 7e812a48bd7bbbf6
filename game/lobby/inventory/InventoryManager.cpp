/*
 * Ties the inventory's work to its component's life. Enabling creates the limb attacher, whose
 * constructor subscribes to the slot events, and starting then restores the slots, so an icon
 * dropped back onto a character slot already has its listener. The check at the end covers the
 * handles that the restore reads.
 */
#include "game/lobby/inventory/InventoryManager.h"

#include <string>

#include "engine/scene/FieldError.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Inventory {

void InventoryManager::OnEnable() {
    // A second enable keeps the existing attacher, so the slot events do not get a second
    // subscriber.
    if (!_limbAttacher) _limbAttacher = std::make_unique<LimbAttacher>();
}

void InventoryManager::OnStart() { oldItemAttach.Initialize(); }

void InventoryManager::OnDisable() {
    if (!_limbAttacher) return;
    _limbAttacher->Dispose();
    _limbAttacher.reset();
}

void CheckInventoryManager(const InventoryManager& manager) {
    const OldItemAttach& attach = manager.oldItemAttach;
    for (size_t i = 0; i < attach.inventorySlots.size(); ++i)
        if (!attach.inventorySlots[i].Get())
            throw Scenes::FieldError::At("oldItemAttach.inventorySlots[" + std::to_string(i) + "]", "names no inventory slot");
    for (size_t i = 0; i < attach.itemDatas.size(); ++i)
        if (!attach.itemDatas[i].Get())
            throw Scenes::FieldError::At("oldItemAttach.itemDatas[" + std::to_string(i) + "]", "names no item asset");
    const Scenes::SceneObject* icon = attach.itemTemplate.Get();
    // The restore copies this object and looks for the component on the copy; without it no icon
    // would reach the slot.
    if (!icon || !icon->GetComponent<Slots::ItemController>())
        throw Scenes::FieldError::At("oldItemAttach.itemTemplate", "names no object with an ItemController");
    if (!attach.itemContainer.Get()) throw Scenes::FieldError::At("oldItemAttach.itemContainer", "names no interface element");
}

}  // namespace Velmora::Inventory
