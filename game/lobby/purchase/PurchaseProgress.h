// PurchaseProgress: the lobby's shop. While enabled it answers the purchase buttons (first free
// unlocked slot of inventorySlots, then the gold, then the payment and the new item) and the
// onboarding's requests for free items (a given slot, no price). The rarity deck is built when the
// lobby starts, so once per visit.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/enums/LimbType.h"
#include "game/lobby/inventory/InventoryItemData.h"
#include "game/lobby/inventory/ItemPriceData.h"
#include "game/lobby/purchase/ItemGenerateRates.h"
#include "game/lobby/purchase/PurchaseConditionMoney.h"
#include "game/lobby/purchase/PurchaseButton.h"
#include "game/lobby/purchase/PurchaseConditionSlot.h"
#include "game/lobby/purchase/PurchaseFail.h"
#include "game/lobby/purchase/PurchaseSucces.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Purchase {

class PurchaseProgress final : public Scenes::Component {
public:
    // An inactive icon object copied for every item bought.
    Scenes::Handle<Scenes::SceneObject> itemTemplate;
    Scenes::Handle<Ui::RectTransform> itemContainer;
    Scenes::AssetRef<Inventory::ItemPriceData> itemPriceData;
    std::vector<Scenes::Handle<Slots::InventorySlotController>> inventorySlots;
    Scenes::AssetRef<ItemGenerateRates> itemGenerateRate;
    std::vector<Scenes::AssetRef<Inventory::InventoryItemData>> itemDatas;

    void PruchaseCheck(Enums::LimbType limbType);
    void OnPurchaseButtonClicked(Enums::LimbType limbType) { PruchaseCheck(limbType); }
    // A free item from the onboarding: straight into `slot`, unlocking it; skipped (logged) when
    // the slot holds an item already.
    void OnItemGenerate(Enums::LimbType limbType, Slots::InventorySlotController& slot);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    std::unique_ptr<PurchaseConditionMoney> _purchaseConditionMoney;
    std::unique_ptr<PurchaseConditionSlot> _purchaseConditionSlot;
    std::unique_ptr<PurchaseFail> _purchaseFail;
    std::unique_ptr<PurchaseSucces> _purchaseSucces;
};

// The check scene files run on the shop: throws FieldError naming the field.
void CheckPurchaseProgress(const PurchaseProgress& progress);

}  // namespace Velmora::Purchase
