// PurchaseConditionMoney: the gold side of a purchase: whether the saved gold pays for a limb
// type (an equal amount is enough) and the payment itself, saved and announced by the currency.
#pragma once

#include <cstdint>
#include <memory>

#include "game/enums/LimbType.h"
#include "game/lobby/inventory/ItemPriceData.h"

namespace Velmora::Purchase {

class PurchaseConditionMoney {
public:
    explicit PurchaseConditionMoney(std::shared_ptr<const Inventory::ItemPriceData> itemPriceData);

    bool EnoughMoneyCheck(Enums::LimbType limbType) const;
    // 0 without prices or without an entry for the type.
    int32_t GetLimbPrice(Enums::LimbType limbType) const;
    // Takes the price from the gold; check first, it does not.
    void Purchase(Enums::LimbType limbType) const;

private:
    std::shared_ptr<const Inventory::ItemPriceData> _itemPriceData;
};

}  // namespace Velmora::Purchase
