/*
 * Holds an item's levels, looks them up by number and describes both record types to the type
 * registry. The registered check refuses an item whose saved records could not be resolved or
 * whose levels are incomplete, so code using loaded items can rely on those fields.
 */
#include "game/lobby/inventory/InventoryItemData.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/scene/FieldError.h"
#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Inventory {

namespace {

// Ids start at 1 and follow the order of construction, so they can differ between runs; saved
// records go by path and name instead.
int32_t NextItemId() {
    static int32_t made = 0;
    return ++made;
}

// The parts of a Path are joined with "/", and a saved record is only ever resolved as an asset path.
void CheckPathPart(const char* field, const std::string& value, bool mayHoldSlashes) {
    // A _path such as "Items/Arms" passes, while a _name such as "Arm/Left" is refused, since its
    // slash would read as another folder.
    if (value.empty()) throw Scenes::FieldError::At(field, fmt::format("{} is empty, but saved records find the item by it", field));
    if (!mayHoldSlashes && value.find('/') != std::string::npos)
        throw Scenes::FieldError::At(field, fmt::format("{} \"{}\" holds a '/', but it is one file name", field, value));
}

// Levels must be unique but need not be sorted or gapless: 1, 3 passes, while 1, 2, 2 throws at
// the second 2. A missing limbSprite is let through.
void CheckItem(const InventoryItemData& item) {
    CheckPathPart("_path", item._path, true);
    CheckPathPart("_name", item._name, false);
    if (item.itemLevelDatas.empty()) throw Scenes::FieldError::At("itemLevelDatas", "an item needs at least one level");
    std::set<int32_t> levels;
    for (const ItemLevelData& level : item.itemLevelDatas) {
        if (!levels.insert(level.itemLevel).second)
            throw Scenes::FieldError::At("itemLevelDatas", fmt::format("level {} is listed twice; only the first would ever be used", level.itemLevel));
        if (!level.limbStatsData)
            throw Scenes::FieldError::At("itemLevelDatas", fmt::format("level {} has no limbStatsData", level.itemLevel));
        if (!level.limbObject)
            throw Scenes::FieldError::At("itemLevelDatas", fmt::format("level {} has no limbObject", level.itemLevel));
    }
}

}  // namespace

InventoryItemData::InventoryItemData() : _itemId(NextItemId()) {}

// Matches the level's number, not its place in the list: with levels 1 and 3, asking for 2 gives
// null, so callers must test the result. The pointer leads into itemLevelDatas and holds only
// while that list is unchanged.
const ItemLevelData* InventoryItemData::GetItemLevelData(int32_t level) const {
    const auto found = std::find_if(itemLevelDatas.begin(), itemLevelDatas.end(), [level](const ItemLevelData& entry) { return entry.itemLevel == level; });
    return found == itemLevelDatas.end() ? nullptr : &*found;
}

void InventoryItemData::Register() {
    using Scenes::FieldRange;
    using Scenes::TypeRegistry;
    // Registered before InventoryItemData, whose itemLevelDatas list is made of these records. The
    // range keeps level numbers at 1 or above, which CheckItem does not test itself.
    TypeRegistry::Record<ItemLevelData>("ItemLevelData")
        .Field("limbStatsData", &ItemLevelData::limbStatsData)
        .Field("limbObject", &ItemLevelData::limbObject)
        .Field("itemLevel", &ItemLevelData::itemLevel, FieldRange::AtLeast(1))
        .Field("limbSprite", &ItemLevelData::limbSprite);
    TypeRegistry::Record<InventoryItemData>("InventoryItemData")
        .Field("limbType", &InventoryItemData::limbType)
        .Field("limbLevel", &InventoryItemData::limbLevel)
        .Field("_path", &InventoryItemData::_path)
        .Field("_name", &InventoryItemData::_name)
        .Field("backgroundSprite", &InventoryItemData::backgroundSprite)
        .Field("itemLevelDatas", &InventoryItemData::itemLevelDatas)
        .Check(CheckItem);
}

}  // namespace Velmora::Inventory
