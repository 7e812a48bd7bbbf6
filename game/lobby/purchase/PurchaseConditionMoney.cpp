/*
 * Works on the shared currency controller's gold and keeps no balance of its own; prices come from
 * the item price data.
 */
#include "game/lobby/purchase/PurchaseConditionMoney.h"

#include "game/lobby/currency/CurrencyManager.h"

namespace Velmora::Purchase {

PurchaseConditionMoney::PurchaseConditionMoney(std::shared_ptr<const Inventory::ItemPriceData> itemPriceData)
    : _itemPriceData(std::move(itemPriceData)) {}

bool PurchaseConditionMoney::EnoughMoneyCheck(Enums::LimbType limbType) const {
    return Managers::CurrencyManager::CurrencyController().Get() >= GetLimbPrice(limbType);
}

int32_t PurchaseConditionMoney::GetLimbPrice(Enums::LimbType limbType) const {
    return _itemPriceData ? _itemPriceData->GetPrice(limbType) : 0;
}

void PurchaseConditionMoney::Purchase(Enums::LimbType limbType) const {
    auto& currency = Managers::CurrencyManager::CurrencyController();
    // With 120 gold and a price of 50, 70 is stored. The price is looked up again here rather than
    // handed over from EnoughMoneyCheck.
    currency.Set(currency.Get() - GetLimbPrice(limbType));
}

}  // namespace Velmora::Purchase
