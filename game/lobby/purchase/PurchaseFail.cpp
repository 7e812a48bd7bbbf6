/*
 * Maps each refusal reason to a message for the player and an event for listeners, with the
 * message shown before the event is raised.
 */
#include "game/lobby/purchase/PurchaseFail.h"

#include "engine/core/Log.h"
#include "game/frontend/hud/WarningPanelController.h"

namespace Velmora::Purchase {

namespace {

// The log stands in when there is no panel, and Fail raises its event in either case.
void Show(const char* message) {
    if (Hud::WarningPanelController* warning = Hud::WarningPanelController::Instance()) warning->SetMessage(message);
    else Log::Info("{} (no warning panel to show it)", message);
}

}  // namespace

void PurchaseFail::Fail(PurchaseFailType type) {
    switch (type) {
        case PurchaseFailType::NotFillableSlot:
            Show(NotFillableSlotMessage);
            NotFillableSlot.Invoke();
            break;
        case PurchaseFailType::InsufficientMoney:
            Show(InsufficientMoneyMessage);
            InsufficientMoney.Invoke();
            break;
        case PurchaseFailType::NONE:
            break;
    }
}

}  // namespace Velmora::Purchase
