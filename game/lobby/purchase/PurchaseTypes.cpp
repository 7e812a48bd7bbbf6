/*
 * Describes the shop's records and components to the type registry: a name for each type, its
 * fields by name and member pointer, and a check function for most of them. The registration runs
 * a single time however often it is asked for, and it brings in the inventory and slot types it
 * builds on.
 */
#include "game/lobby/purchase/PurchaseTypes.h"

#include <mutex>

#include "engine/scene/FieldRange.h"
#include "engine/scene/TypeRegistry.h"
#include "game/lobby/inventory/InventoryTypes.h"
#include "game/lobby/purchase/ItemGenerateRates.h"
#include "game/lobby/purchase/PurchaseButton.h"
#include "game/lobby/purchase/PurchaseButtonTextUpdater.h"
#include "game/lobby/purchase/PurchaseProgress.h"
#include "game/lobby/purchase/SlotLocker.h"
#include "game/lobby/purchase/SlotPriceUpdater.h"
#include "game/lobby/slots/SlotTypes.h"

namespace Velmora::Purchase {

void RegisterPurchaseTypes() {
    // The flag lets callers, on several threads too, ask for registration freely: one runs the
    // body and the others wait until it is done.
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::FieldRange;
        using Scenes::TypeRegistry;
        // The fields below refer to item data, prices and inventory slots, so the types of those
        // two modules are registered first.
        Inventory::RegisterInventoryTypes();
        Slots::RegisterSlotTypes();
        // The lower bound matters to the deck check, which adds the rates up: 3 and -1 would total
        // 2, while the deck builder would still make three cards.
        TypeRegistry::Record<ItemGenerateRate>("ItemGenerateRate")
            .Field("limbLevel", &ItemGenerateRate::limbLevel)
            .Field("rate", &ItemGenerateRate::rate, FieldRange::AtLeast(0));
        // The list's element type is the record registered just above. The check looks at the deck
        // as a whole, which a range on a single rate cannot do.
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
        // The private helpers are not listed, because OnStart builds them from these fields. A
        // field added here that the shop cannot do without also needs a test in
        // CheckPurchaseProgress.
        TypeRegistry::Component<PurchaseProgress>("PurchaseProgress")
            .Field("itemTemplate", &PurchaseProgress::itemTemplate)
            .Field("itemContainer", &PurchaseProgress::itemContainer)
            .Field("itemPriceData", &PurchaseProgress::itemPriceData)
            .Field("inventorySlots", &PurchaseProgress::inventorySlots)
            .Field("itemGenerateRate", &PurchaseProgress::itemGenerateRate)
            .Field("itemDatas", &PurchaseProgress::itemDatas)
            .Check(CheckPurchaseProgress);
        // slotPrice carries no range here; CheckSlotLocker refuses a negative one.
        TypeRegistry::Component<SlotLocker>("SlotLocker")
            .Field("inventorySlot", &SlotLocker::inventorySlot)
            .Field("slotPrice", &SlotLocker::slotPrice)
            .Field("_button", &SlotLocker::_button)
            .Check(CheckSlotLocker);
        TypeRegistry::Component<SlotPriceUpdater>("SlotPriceUpdater")
            .Field("rectTransform", &SlotPriceUpdater::rectTransform)
            .Field("text", &SlotPriceUpdater::text)
            .Field("slotLocker", &SlotPriceUpdater::slotLocker)
            .Check(CheckSlotPriceUpdater);
    });
}

}  // namespace Velmora::Purchase
