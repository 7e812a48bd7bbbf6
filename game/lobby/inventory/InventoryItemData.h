// InventoryItemData: one item the player can own, a limb kind at one rarity, with its levels.
// Saved records name an item by its Path, "<_path>/<_name>": the folder under Resources that holds
// the asset and the asset's own file name, so Resources::Load(Path) gives the item back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/enums/LimbLevel.h"
#include "game/enums/LimbType.h"
#include "game/lobby/inventory/ItemLevelData.h"

namespace Velmora::Inventory {

class InventoryItemData {
public:
    InventoryItemData();

    Enums::LimbType limbType = Enums::LimbType::NONE;
    Enums::LimbLevel limbLevel = Enums::LimbLevel::NONE;
    std::string _path;
    std::string _name;  // the asset's file name, without ".json"
    std::string backgroundSprite;  // the rarity frame, Sprites/<path>.png
    std::vector<ItemLevelData> itemLevelDatas;

    Enums::LimbType LimbType() const { return limbType; }
    Enums::LimbLevel LimbLevel() const { return limbLevel; }
    const std::string& BackgroundSprite() const { return backgroundSprite; }
    // Unique among the items made in this run; not saved.
    int32_t ItemID() const { return _itemId; }
    std::string Path() const { return _path + "/" + _name; }

    // The first level entry for `level`, or null.
    const ItemLevelData* GetItemLevelData(int32_t level) const;

    // Registers the record types "InventoryItemData" and "ItemLevelData", with their checks.
    static void Register();

private:
    int32_t _itemId;
};

}  // namespace Velmora::Inventory
