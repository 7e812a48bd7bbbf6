// PurchaseItemGenerateLogic: what a purchase gets. The rarity comes from a deck built from the
// rates and shuffled once, when the logic is made (once per lobby visit), then dealt in a cycle,
// so any run of as many purchases as the deck has cards holds every rarity at its rate. The item is
// one picked at random among the assets of the asked type and the card's rarity.
#pragma once

#include <memory>
#include <vector>

#include "game/enums/LimbLevel.h"
#include "game/enums/LimbType.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/lobby/purchase/ItemGenerateRate.h"

namespace Velmora::Purchase {

struct GeneratedItem {
    std::shared_ptr<Inventory::InventoryItemData> item;  // null when no asset matches
    Enums::LimbLevel limbLevel = Enums::LimbLevel::NONE;
};

class PurchaseItemGenerateLogic {
public:
    PurchaseItemGenerateLogic(std::vector<std::shared_ptr<Inventory::InventoryItemData>> itemDatas, std::vector<ItemGenerateRate> itemGenerateRate);

    // Deals the next card; (none, NONE) when no asset of `limbType` has its rarity, or the deck is
    // empty (logged: broken shop data).
    GeneratedItem GetItem(Enums::LimbType limbType);

    const std::vector<Enums::LimbLevel>& Deck() const { return _limbRateList; }

private:
    std::vector<std::shared_ptr<Inventory::InventoryItemData>> _itemDatas;
    std::vector<ItemGenerateRate> _itemGenerateRate;
    std::vector<Enums::LimbLevel> _limbRateList;
};

}  // namespace Velmora::Purchase
