/*
 * Expands the rates into a list of rarity cards, shuffles it, then deals from the front for each
 * purchase and looks for an item of that rarity.
 */
#include "game/lobby/purchase/PurchaseItemGenerateLogic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/helpers/MonoExtensions.h"

namespace Velmora::Purchase {

PurchaseItemGenerateLogic::PurchaseItemGenerateLogic(std::vector<std::shared_ptr<Inventory::InventoryItemData>> itemDatas,
                                                     std::vector<ItemGenerateRate> itemGenerateRate)
    : _itemDatas(std::move(itemDatas)), _itemGenerateRate(std::move(itemGenerateRate)) {
    // Rates of 3 and 1 give a deck of four cards; a rate of 0 adds none.
    for (const ItemGenerateRate& entry : _itemGenerateRate)
        for (int32_t card = 0; card < entry.Rate(); ++card) _limbRateList.push_back(entry.LimbLevel());
    Helpers::MonoExtensions::Shuffle(_limbRateList);
}

GeneratedItem PurchaseItemGenerateLogic::GetItem(Enums::LimbType limbType) {
    if (_limbRateList.empty()) {
        Log::Error("The shop's rarity deck holds no card (itemGenerateRate); the purchase gets no item");
        return {};
    }
    const Enums::LimbLevel card = _limbRateList.front();
    // The dealt card goes to the back, so A B C becomes B C A. This happens even when no item
    // matches below.
    std::rotate(_limbRateList.begin(), _limbRateList.begin() + 1, _limbRateList.end());
    // Shuffling first makes the first match a random one.
    Helpers::MonoExtensions::Shuffle(_itemDatas);
    for (const auto& item : _itemDatas)
        if (item && item->LimbType() == limbType && item->LimbLevel() == card) return {item, card};
    return {};
}

}  // namespace Velmora::Purchase
