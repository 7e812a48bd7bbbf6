#include "game/lobby/slots/ItemSlotController.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Slots {

void ItemSlotController::OnCreate() {
    SlotBase::OnCreate();
    if (item.IsEmpty()) item = Owner().GetComponent<ItemController>();
}

void ItemSlotController::OnDrop(Ui::PointerEventData& data) {
    const Prefs::PreferenceStore::Batch together(*Prefs::PreferenceStore::Current());  // one change, one commit
    ItemController* dragged = DraggedItem(data);
    ItemController* target = item.Get();
    if (!dragged || !target || dragged == target) return;
    // Both must sit in slots: an icon that has none could not be put back anywhere.
    if (!dragged->CurrentSlotBase() || !target->CurrentSlotBase()) return;
    if (IsSameItem(*target, *dragged)) Merge(*target, *dragged);
    else Swap(*target, *dragged);
}

bool ItemSlotController::IsSameItem(const ItemController& target, const ItemController& dragged) {
    return dragged.Path() == target.Path() && dragged.LimbType() == target.LimbType() && dragged.ItemLevel() == target.ItemLevel();
}

// Without an entry for the next level the merged icon would show and save a level the item does
// not have, so such a merge is refused like one past the top.
bool ItemSlotController::CanMerge(const ItemController& target, const ItemController& dragged) {
    const int32_t level = target.ItemLevel() + 1;
    return IsSameItem(target, dragged) && level <= MaxItemLevel && target.ItemData.Get() && target.ItemData->GetItemLevelData(level);
}

void ItemSlotController::Merge(ItemController& target, ItemController& dragged) {
    if (!CanMerge(target, dragged)) return;
    const int32_t level = target.ItemLevel() + 1;
    SlotBase& targetSlot = *target.CurrentSlotBase();
    SlotBase& draggedSlot = *dragged.CurrentSlotBase();
    targetSlot.UnDropped();
    target.SetItemLevel(level);
    targetSlot.Dropped(target, true, false, false);
    draggedSlot.UnDropped();
    Runtime().Destroy(dragged.Owner());
    if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UILimbMerge);
    ItemMerged.Invoke();
}

void ItemSlotController::Swap(ItemController& target, ItemController& dragged) {
    SlotBase& a = *target.CurrentSlotBase();
    SlotBase& b = *dragged.CurrentSlotBase();
    b.UnDropped();
    a.UnDropped();
    b.Dropped(target, true, false, false);
    a.Dropped(dragged, true, false, false);
}

}  // namespace Velmora::Slots
