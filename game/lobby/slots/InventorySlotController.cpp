/*
 * Keeps one slot's lock flag, its visuals and its saved record in step. A drop enters at OnDrop
 * and goes through the virtual Dropped to SlotBase, and the record is written only once the base
 * has accepted the icon; UnDropped writes the empty record. Lock and UnLock change the flag and
 * the visuals but save nothing, so LockDataSave has to follow for the change to last.
 */
#include "game/lobby/slots/InventorySlotController.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/sound/SoundManager.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Slots {

namespace {

void Show(Ui::Image* image, bool shown) {
    if (image) image->Owner().SetActive(shown);
}

}  // namespace

const std::string& InventorySlotController::GetID() const { return Owner().Name(); }

// Without an item or its asset the defaults stay, level 1 and kind 0, which HoldsItem() reads as
// empty. The lock flag is set before that early return, so an empty slot keeps it.
SlotData InventorySlotController::RecordOf(const ItemController* item) const {
    SlotData record;
    record.IsLock = isLocked ? 1 : 0;
    const Inventory::InventoryItemData* data = item ? item->ItemData.Get() : nullptr;
    if (!data) return record;
    record.ItemLevel = item->ItemLevel();
    record.LimbLevel = int32_t(data->LimbLevel());
    record.LimbType = int32_t(data->LimbType());
    record.ID = data->ItemID();
    record.Path = data->Path();
    return record;
}

void InventorySlotController::Lock() {
    if (Scenes::SceneObject* price = priceObject.Get()) price->SetActive(true);
    if (Ui::Image* frame = frameImage.Get()) frame->SetColor(lockedColor);
    isLocked = true;
    Show(lockImage.Get(), true);
}

void InventorySlotController::UnLock(bool isInInitialize) {
    if (Scenes::SceneObject* price = priceObject.Get()) price->SetActive(false);
    if (Ui::Image* frame = frameImage.Get()) frame->SetColor(unlockedColor);
    isLocked = false;
    Show(lockImage.Get(), false);
    if (!isInInitialize)
        if (Sounds::SoundManager* sound = Sounds::SoundManager::Instance()) sound->Play(Enums::SoundType::UISlotPurchase);
}

void InventorySlotController::LockCheck() { Show(lockImage.Get(), isLocked); }

// CurrentItem() may still be the icon that left, so IsEmpty() decides whether it is recorded.
void InventorySlotController::LockDataSave() { _slotDataSaver.SaveData(GetID(), RecordOf(IsEmpty() ? nullptr : CurrentItem())); }

void InventorySlotController::SlotDataClear() { _slotDataSaver.SaveData(GetID(), RecordOf(nullptr)); }

void InventorySlotController::OnDrop(Ui::PointerEventData& data) {
    // Moving an icon writes two records, the old slot's empty one and this slot's new one; the
    // batch lives until return and spans both.
    const Prefs::PreferenceStore::Batch together(*Prefs::PreferenceStore::Current());  // one change, one commit
    if (isLocked || !IsEmpty()) return;
    if (ItemController* item = DraggedItem(data)) Dropped(*item, true, true, false);
}

bool InventorySlotController::Dropped(ItemController& item, bool isSave, bool isUndrop, bool isInitialize) {
    if (!SlotBase::Dropped(item, isSave, isUndrop, isInitialize)) return false;
    if (isSave) _slotDataSaver.SaveData(GetID(), RecordOf(&item));
    return true;
}

void InventorySlotController::UnDropped() {
    _isEmpty = true;
    SlotDataClear();
}

}  // namespace Velmora::Slots
