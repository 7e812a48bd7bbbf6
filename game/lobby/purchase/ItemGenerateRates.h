// ItemGenerateRates: the designer's rarity deck for the shop (Resources/Items/ItemGenerateRates),
// one entry per rarity in the order the deck is built.
#pragma once

#include <vector>

#include "game/lobby/purchase/ItemGenerateRate.h"

namespace Velmora::Purchase {

struct ItemGenerateRates {
    std::vector<ItemGenerateRate> itemGenerateRate;
};

// The check data files run on a deck: throws FieldError naming the field when the deck would
// deal no card or a card of no rarity.
void CheckItemGenerateRates(const ItemGenerateRates& rates);

}  // namespace Velmora::Purchase
