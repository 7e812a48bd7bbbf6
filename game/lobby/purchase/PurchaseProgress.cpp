/*
 * Connects purchase clicks and the onboarding's free-item requests to the objects that check, pay
 * for and deliver an item. OnStart builds those objects from the scene's fields, and OnEnable and
 * OnDisable add and remove the two static event handlers. Both request paths share one
 * PurchaseSucces and so draw from the same deck, but the free path leaves out the money and the
 * slot search. Each path opens a preference batch first, so that what it saves is committed
 * together.
 */
#include "game/lobby/purchase/PurchaseProgress.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/FieldError.h"
#include "game/lobby/onboarding/OnboardingStateDefaultItem.h"
#include "game/lobby/slots/ItemController.h"

namespace Velmora::Purchase {

namespace {

using ClickHandler = Core::Event<Enums::LimbType>::Handler;
using FreeItemHandler = Core::Event<Enums::LimbType, Slots::InventorySlotController&>::Handler;

}  // namespace

// _purchaseSucces is made last, so when it is set the other three helpers exist as well; the
// request handlers test it alone.
void PurchaseProgress::OnStart() {
    _purchaseConditionMoney = std::make_unique<PurchaseConditionMoney>(itemPriceData.Shared());
    _purchaseConditionSlot = std::make_unique<PurchaseConditionSlot>(inventorySlots);
    _purchaseFail = std::make_unique<PurchaseFail>();
    std::vector<std::shared_ptr<Inventory::InventoryItemData>> items;
    for (const auto& asset : itemDatas)
        if (asset) items.push_back(asset.Shared());
    // The rates are copied, so the logic owns its list and the asset stays as it is. A missing
    // asset gives an empty deck, for which GetItem returns no item.
    std::vector<ItemGenerateRate> rates = itemGenerateRate ? itemGenerateRate->itemGenerateRate : std::vector<ItemGenerateRate>{};
    _purchaseSucces = std::make_unique<PurchaseSucces>(
        itemTemplate, itemContainer, std::make_shared<PurchaseItemGenerateLogic>(std::move(items), std::move(rates)));
}

void PurchaseProgress::OnEnable() {
    PurchaseButton::PurchaseButtonClicked.Add(ClickHandler::From<&PurchaseProgress::OnPurchaseButtonClicked>(this));
    Onboarding::OnboardingStateDefaultItem::ItemGenerate.Add(FreeItemHandler::From<&PurchaseProgress::OnItemGenerate>(this));
}

void PurchaseProgress::OnDisable() {
    PurchaseButton::PurchaseButtonClicked.Remove(ClickHandler::From<&PurchaseProgress::OnPurchaseButtonClicked>(this));
    Onboarding::OnboardingStateDefaultItem::ItemGenerate.Remove(FreeItemHandler::From<&PurchaseProgress::OnItemGenerate>(this));
}

void PurchaseProgress::PruchaseCheck(Enums::LimbType limbType) {
    // The batch lives until the method returns, on the early exits too, so it spans both the
    // payment and the filling of the slot.
    const Prefs::PreferenceStore::Batch together(*Prefs::PreferenceStore::Current());  // one change, one commit
    // OnEnable subscribes without checking that OnStart has run, so a request that comes before
    // the helpers exist is dropped here.
    if (!_purchaseSucces) return;
    Slots::InventorySlotController* slot = _purchaseConditionSlot->GetFillableSlot();
    // The slot is tested before the gold, so a player who lacks both is told about the slot.
    if (!slot) return _purchaseFail->Fail(PurchaseFailType::NotFillableSlot);
    if (!_purchaseConditionMoney->EnoughMoneyCheck(limbType)) return _purchaseFail->Fail(PurchaseFailType::InsufficientMoney);
    // Drawn before paying: broken shop data must not cost the player gold.
    std::shared_ptr<Inventory::InventoryItemData> item = _purchaseSucces->ItemFor(limbType);
    // ItemFor has moved the deck on by one card even when the purchase stops here.
    if (!item) return;
    _purchaseConditionMoney->Purchase(limbType);
    _purchaseSucces->Succes(limbType, *slot, std::move(item));
}

void PurchaseProgress::OnItemGenerate(Enums::LimbType limbType, Slots::InventorySlotController& slot) {
    const Prefs::PreferenceStore::Batch together(*Prefs::PreferenceStore::Current());  // one change, one commit
    if (!_purchaseSucces) return;
    // Tested before the draw, so a skipped request uses up no card.
    if (!slot.IsEmpty()) {
        Log::Warn("Slot '{}' holds an item already; the free item of kind {} is skipped", slot.GetID(), int32_t(limbType));
        return;
    }
    if (std::shared_ptr<Inventory::InventoryItemData> item = _purchaseSucces->ItemFor(limbType))
        _purchaseSucces->Succes(limbType, slot, std::move(item));
}

void CheckPurchaseProgress(const PurchaseProgress& progress) {
    // The index goes into the field name, so a bad third entry is reported as inventorySlots[2].
    for (size_t i = 0; i < progress.inventorySlots.size(); ++i)
        if (!progress.inventorySlots[i].Get())
            throw Scenes::FieldError::At("inventorySlots[" + std::to_string(i) + "]", "names no inventory slot");
    for (size_t i = 0; i < progress.itemDatas.size(); ++i)
        if (!progress.itemDatas[i].Get()) throw Scenes::FieldError::At("itemDatas[" + std::to_string(i) + "]", "names no item asset");
    const Scenes::SceneObject* icon = progress.itemTemplate.Get();
    // PurchaseSucces::ItemGenerate returns null for a template without an ItemController, so such
    // a template could never yield an icon.
    if (!icon || !icon->GetComponent<Slots::ItemController>())
        throw Scenes::FieldError::At("itemTemplate", "names no object with an ItemController");
    if (!progress.itemContainer.Get()) throw Scenes::FieldError::At("itemContainer", "names no interface element");
    if (!progress.itemPriceData) throw Scenes::FieldError::At("itemPriceData", "names no prices");
    if (!progress.itemGenerateRate) throw Scenes::FieldError::At("itemGenerateRate", "names no rarity deck");
}

}  // namespace Velmora::Purchase
