/*
 * Follows the drop and take-off events that all character slots share, and keeps a map from each
 * slot to its limb on show. A drop stores the item in the slot's area and then builds the limb
 * from that area; a take-off destroys the limb and cleans the area. Handlers are bound to this
 * object's address, which is why they are removed before it goes.
 */
#include "game/lobby/inventory/LimbAttacher.h"

#include "engine/scene/SceneRuntime.h"
#include "game/lobby/slots/CharacterSlotController.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Inventory {

namespace {

using SlotHandler = Core::Event<Slots::CharacterSlotController&>::Handler;

}  // namespace

LimbAttacher::LimbAttacher() {
    Slots::CharacterSlotController::DroppedItem.Add(SlotHandler::From<&LimbAttacher::OnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Add(SlotHandler::From<&LimbAttacher::OnUnDroppedItem>(this));
    _listening = true;
}

LimbAttacher::~LimbAttacher() { Dispose(); }

void LimbAttacher::Dispose() {
    // Only the handles are dropped: the limb objects stay in the scene and the area records stay
    // saved.
    _attachedLimb.clear();
    if (!_listening) return;
    Slots::CharacterSlotController::DroppedItem.Remove(SlotHandler::From<&LimbAttacher::OnDroppedItem>(this));
    Slots::CharacterSlotController::UnDroppedItem.Remove(SlotHandler::From<&LimbAttacher::OnUnDroppedItem>(this));
    _listening = false;
}

uint64_t LimbAttacher::IdOf(const Slots::CharacterSlotController& slot) {
    // Index fills the upper 32 bits and Generation the lower: index 3 with generation 2 gives 3 *
    // 4294967296 + 2 = 12884901890. Slots that share an index but differ in generation get
    // separate entries.
    return uint64_t(slot.Id().Index) << 32 | slot.Id().Generation;
}

Scenes::SceneObject* LimbAttacher::AttachedLimb(const Slots::CharacterSlotController& slot) const {
    const auto found = _attachedLimb.find(IdOf(slot));
    return found == _attachedLimb.end() ? nullptr : found->second.Get();
}

void LimbAttacher::OnDroppedItem(Slots::CharacterSlotController& slot) {
    Slots::ItemController* item = slot.CurrentItem();
    Controllers::LimbAreaController* area = slot.LimbAreaController();
    // Leaving here keeps the area's record and any limb already on show as they were.
    if (!item || !area || !item->GetLimbObject()) return;
    // A slot dressed twice without a take-off in between keeps one limb on show.
    if (Scenes::SceneObject* shown = AttachedLimb(slot)) slot.Runtime().Destroy(*shown);
    // This comes before ShowLimb, which takes its item and level from the area.
    area->SetItemWithLevel(item->ItemData.Shared(), item->ItemLevel());
    if (Scenes::SceneObject* limb = area->ShowLimb()) _attachedLimb[IdOf(slot)] = limb;
    else _attachedLimb.erase(IdOf(slot));
}

void LimbAttacher::OnUnDroppedItem(Slots::CharacterSlotController& slot) {
    if (Scenes::SceneObject* shown = AttachedLimb(slot)) slot.Runtime().Destroy(*shown);
    _attachedLimb.erase(IdOf(slot));
    // The map entry is gone by now, so a slot without an area is still forgotten properly.
    if (Controllers::LimbAreaController* area = slot.LimbAreaController()) area->CleanArea();
}

}  // namespace Velmora::Inventory
