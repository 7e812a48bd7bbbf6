/*
 * Sells the unlocking of one inventory slot for gold when its button is clicked. OnCreate falls
 * back to the button on the same object if none is assigned, and SlotPurchase then tests the lock
 * and the gold before it changes either. The lock itself is the guard against paying twice, so no
 * purchase state is kept here.
 */
#include "game/lobby/purchase/SlotLocker.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/FieldError.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/hud/WarningPanelController.h"
#include "game/lobby/currency/CurrencyManager.h"
#include "game/lobby/purchase/PurchaseFail.h"

namespace Velmora::Purchase {

namespace {

using ClickHandler = Core::Event<>::Handler;

}  // namespace

void SlotLocker::OnCreate() {
    if (_button.IsEmpty()) _button = Owner().GetComponent<Ui::Button>();
}

void SlotLocker::OnEnable() {
    if (Ui::Button* button = _button.Get()) button->OnClick.Add(ClickHandler::From<&SlotLocker::SlotPurchase>(this));
}

void SlotLocker::OnDisable() {
    if (Ui::Button* button = _button.Get()) button->OnClick.Remove(ClickHandler::From<&SlotLocker::SlotPurchase>(this));
}

void SlotLocker::SlotPurchase() {
    const Prefs::PreferenceStore::Batch together(*Prefs::PreferenceStore::Current());  // one change, one commit
    Slots::InventorySlotController* slot = inventorySlot.Get();
    // A slot already bought (or opened by a free item) must not take the gold a second time.
    if (!slot || !slot->IsLocked()) return;
    auto& currency = Managers::CurrencyManager::CurrencyController();
    // At a price of 100, a balance of 100 buys the slot and leaves 0, while 99 is refused.
    if (currency.Get() < slotPrice) {
        // Borrows the shop's wording but does not go through PurchaseFail::Fail, so the
        // InsufficientMoney event is not raised.
        if (Hud::WarningPanelController* warning = Hud::WarningPanelController::Instance())
            warning->SetMessage(PurchaseFail::InsufficientMoneyMessage);
        else Log::Info("{} (no warning panel to show it)", PurchaseFail::InsufficientMoneyMessage);
        return;
    }
    currency.Set(currency.Get() - slotPrice);
    slot->UnLock();
    // Comes after UnLock, so the save is made once the slot is open, and within the same batch as
    // the payment.
    slot->LockDataSave();
    // Raised last, so listeners find the slot paid for and open.
    SlotUnlocked.Invoke(*slot);
}

void CheckSlotLocker(const SlotLocker& locker) {
    if (locker.inventorySlot.IsEmpty()) throw Scenes::FieldError::At("inventorySlot", "names no inventory slot to sell");
    // A price of 0 is allowed and makes the unlocking free.
    if (locker.slotPrice < 0) throw Scenes::FieldError::At("slotPrice", "is below 0");
}

}  // namespace Velmora::Purchase
