#include "game/lobby/purchase/PurchaseTypes.h"

#include <mutex>

#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"
#include "game/lobby/inventory/InventoryTypes.h"
#include "game/lobby/purchase/ItemGenerateRates.h"
#include "game/lobby/purchase/PurchaseButton.h"
#include "game/lobby/purchase/PurchaseButtonTextUpdater.h"

namespace Velmora::Purchase {

void RegisterPurchaseTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::FieldRange;
        using Scenes::TypeRegistry;
        Inventory::RegisterInventoryTypes();
        TypeRegistry::Record<ItemGenerateRate>("ItemGenerateRate")
            .Field("limbLevel", &ItemGenerateRate::limbLevel)
            .Field("rate", &ItemGenerateRate::rate, FieldRange::AtLeast(0));
        TypeRegistry::Record<ItemGenerateRates>("ItemGenerateRates")
            .Field("itemGenerateRate", &ItemGenerateRates::itemGenerateRate)
            .Check(CheckItemGenerateRates);
        TypeRegistry::Component<PurchaseButton>("PurchaseButton")
            .Field("limbType", &PurchaseButton::limbType)
            .Field("_button", &PurchaseButton::_button)
            .Check(CheckPurchaseButton);
        TypeRegistry::Component<PurchaseButtonTextUpdater>("PurchaseButtonTextUpdater")
            .Field("rectTransform", &PurchaseButtonTextUpdater::rectTransform)
            .Field("text", &PurchaseButtonTextUpdater::text)
            .Field("purchaseButton", &PurchaseButtonTextUpdater::purchaseButton)
            .Field("itemPriceData", &PurchaseButtonTextUpdater::itemPriceData)
            .Check(CheckPurchaseButtonTextUpdater);
    });
}

}  // namespace Velmora::Purchase
