// OldItemAttach: rebuilds the lobby from the slot records when it opens: on the very first start
// it writes every slot's empty record (with its lock flag from the scene), then it restores each
// slot's lock state and its icon. A character slot's restored icon puts its limb on again.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Inventory {

struct OldItemAttach {
    // Every slot of the lobby, the character's included, in restore order.
    std::vector<Scenes::Handle<Slots::InventorySlotController>> inventorySlots;
    std::vector<Scenes::AssetRef<InventoryItemData>> itemDatas;
    // An inactive icon object copied for every icon made.
    Scenes::Handle<Scenes::SceneObject> itemTemplate;
    // The top-level parent of icons while dragged.
    Scenes::Handle<Ui::RectTransform> itemContainer;

    void Initialize();

    // The asset a record names: the one of itemDatas with the record's Path when it has one and
    // it matches the kind and rarity, else the first of that kind and rarity; null for none.
    std::shared_ptr<InventoryItemData> FindItem(const Slots::SlotData& record) const;

private:
    static bool IsFirstGame();
    void WriteFirstRecords();
    void Restore(Slots::InventorySlotController& slot);
};

}  // namespace Velmora::Inventory
