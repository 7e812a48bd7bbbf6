/*
 * Totals the cards a rarity deck would hold and throws on data that could not supply a purchase.
 */
#include "game/lobby/purchase/ItemGenerateRates.h"

#include <fmt/format.h>

#include "engine/scene/FieldError.h"

namespace Velmora::Purchase {

void CheckItemGenerateRates(const ItemGenerateRates& rates) {
    int32_t cards = 0;
    for (const ItemGenerateRate& entry : rates.itemGenerateRate) {
        // An entry of rarity NONE with rate 0 passes, since it puts no card in the deck.
        if (entry.rate > 0 && entry.limbLevel == Enums::LimbLevel::NONE)
            throw Scenes::FieldError::At("itemGenerateRate", fmt::format("an entry deals {} cards of rarity NONE, which no item has", entry.rate));
        cards += entry.rate;
    }
    if (cards <= 0) throw Scenes::FieldError::At("itemGenerateRate", "the deck holds no card, so no purchase could get an item");
}

}  // namespace Velmora::Purchase
