/*
 * Brings the slots back to their saved state in passes over one list: layouts are rebuilt, a first
 * game gets fresh records, and then each slot is restored. Restoring reads the slot's record, sets
 * its lock, finds the item asset and drops a copy of the icon template into the slot. An empty
 * handle is skipped, and a record that matches no item leaves its slot empty without holding up
 * the others.
 */
#include "game/lobby/inventory/OldItemAttach.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/helpers/GameConst.h"
#include "game/lobby/slots/ItemController.h"
#include "engine/prefs/PreferenceStore.h"

namespace Velmora::Inventory {

namespace {

void RebuildLayout(Scenes::SceneObject& object) {
    if (Ui::RectTransform* rect = object.GetComponent<Ui::RectTransform>()) Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

void OldItemAttach::Initialize() {
    for (const auto& handle : inventorySlots)
        if (Slots::InventorySlotController* slot = handle.Get())
            if (Ui::Canvas* canvas = Ui::Canvas::RootOf(slot->Owner()))
                RebuildLayout(canvas->Owner());
    // The records are written before the flag, so a failure in between leaves the flag unset and
    // the next start writes them again. The restore below then reads these new records.
    if (IsFirstGame()) {
        WriteFirstRecords();
        Prefs::PreferenceStore::Current()->SetInt(GameConst::FIRST_GAME, 1);
    }
    for (const auto& handle : inventorySlots)
        if (Slots::InventorySlotController* slot = handle.Get()) Restore(*slot);
}

// An absent flag reads as 0; a stored value other than 1 also counts as a first game.
bool OldItemAttach::IsFirstGame() { return Prefs::PreferenceStore::Current()->GetInt(GameConst::FIRST_GAME, 0) != 1; }

void OldItemAttach::WriteFirstRecords() {
    for (const auto& handle : inventorySlots)
        if (Slots::InventorySlotController* slot = handle.Get()) slot->SlotDataClear();
}

std::shared_ptr<InventoryItemData> OldItemAttach::FindItem(const Slots::SlotData& record) const {
    const auto matches = [&](const InventoryItemData& item) {
        // Records hold the enums as numbers, so renumbering the enum values would make old records
        // match other items.
        return int32_t(item.LimbType()) == record.LimbType && int32_t(item.LimbLevel()) == record.LimbLevel;
    };
    if (!record.Path.empty()) {
        for (const auto& asset : itemDatas)
            if (asset.Get() && asset->Path() == record.Path && matches(*asset)) return asset.Shared();
        Log::Warn("Slot record names the item \"{}\", which is no item of this kind and rarity here; the first that is is restored",
                  record.Path);
    }
    // Records without a Path come straight here, with no warning; the order of itemDatas decides
    // between equals.
    for (const auto& asset : itemDatas)
        if (asset.Get() && matches(*asset)) return asset.Shared();
    return nullptr;
}

void OldItemAttach::Restore(Slots::InventorySlotController& slot) {
    RebuildLayout(slot.Owner());
    const std::optional<Slots::SlotData> record = slot.SlotDataSaver().LoadData(slot.GetID());
    // Without a record the slot keeps the lock state it already has.
    if (!record) return;
    // The lock is set before the item is looked at, so empty slots get theirs too. Only 1 locks;
    // other values unlock.
    if (record->IsLock == 1) slot.Lock();
    else slot.UnLock(true);
    if (!record->HoldsItem()) return;
    std::shared_ptr<InventoryItemData> item = FindItem(*record);
    if (!item) {
        Log::Warn("Slot '{}': its saved item (kind {}, rarity {}) is no item of the inventory; the slot is left empty", slot.GetID(),
                  record->LimbType, record->LimbLevel);
        return;
    }
    Scenes::SceneObject* original = itemTemplate.Get();
    Ui::RectTransform* container = itemContainer.Get();
    if (!original || !container) return;
    Scenes::SceneObject& copy = Scenes::Instantiate(*original, &container->Owner());
    // The copy starts out inactive like its template.
    copy.SetActive(true);
    Slots::ItemController* icon = copy.GetComponent<Slots::ItemController>();
    if (!icon) return;
    // The icon needs its item and level before the drop, because a drop on a character slot leads
    // LimbAttacher to read both from it.
    icon->ItemInitialize(std::move(item), record->ItemLevel, container);
    slot.Dropped(*icon, false, true, true);
}

}  // namespace Velmora::Inventory
