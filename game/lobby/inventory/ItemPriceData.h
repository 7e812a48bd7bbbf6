// ItemPriceData: what a limb kind costs in the lobby's shop, and what selling one gives back.
#pragma once

#include <cstdint>
#include <vector>

#include "game/enums/LimbType.h"

namespace Velmora::Inventory {

struct PriceData {
    int32_t price = 0;
    Enums::LimbType limbType = Enums::LimbType::NONE;
};

struct ItemPriceData {
    std::vector<PriceData> priceData;

    // The first entry's price for the kind; 0 without one.
    int32_t GetPrice(Enums::LimbType limbType) const;
    // Half the price, rounded down.
    int32_t GetPriceForSell(Enums::LimbType limbType) const { return GetPrice(limbType) / 2; }

    // Registers the record types "ItemPriceData" and "PriceData".
    static void Register();
};

}  // namespace Velmora::Inventory
