/*
 * Finds prices by scanning the list in order, and registers the list and its entries for data
 * files.
 */
#include "game/lobby/inventory/ItemPriceData.h"

#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Inventory {

int32_t ItemPriceData::GetPrice(Enums::LimbType limbType) const {
    // List order decides between duplicates: with entries of 100 and 80 for one kind, the price is
    // 100.
    for (const PriceData& entry : priceData)
        if (entry.limbType == limbType) return entry.price;
    // An unlisted kind therefore also sells for 0.
    return 0;
}

void ItemPriceData::Register() {
    using Scenes::FieldRange;
    using Scenes::TypeRegistry;
    TypeRegistry::Record<PriceData>("PriceData")
        .Field("price", &PriceData::price, FieldRange::AtLeast(0))
        .Field("limbType", &PriceData::limbType);
    TypeRegistry::Record<ItemPriceData>("ItemPriceData").Field("priceData", &ItemPriceData::priceData);
}

}  // namespace Velmora::Inventory
