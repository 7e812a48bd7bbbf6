/*
 * Listens to the static Succesed notice, highlights the purchase area and sets a hand on each
 * button. _listening pairs Add with Remove, while _isStarted lets one purchase through per start.
 */
#include "game/lobby/onboarding/OnboardingStatePurchaseItem.h"

#include <random>

#include "game/core/helpers/MonoExtensions.h"
#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingPointing.h"
#include "game/lobby/purchase/PurchaseSucces.h"

namespace Velmora::Onboarding {

namespace {

using PurchaseHandler = Core::Event<Slots::InventorySlotController&>::Handler;

// Both handles are checked before the draw, so a missing hand or area takes no number from the
// shared generator, and ShownHand cannot return null below.
void PointAt(const Scenes::Handle<OnboardingHand>& hand, const Scenes::Handle<Ui::RectTransform>& area) {
    Ui::RectTransform* target = area.Get();
    if (!target || !hand.Get()) return;
    // uniform_int_distribution includes both ends, so the 1 is taken off to keep the maximum out:
    // 140 to 144 can come up, 145 cannot.
    std::uniform_int_distribution<int> turn(OnboardingStatePurchaseItem::HandRotationMin, OnboardingStatePurchaseItem::HandRotationMax - 1);
    const float rotationZ = float(turn(Helpers::MonoExtensions::SharedGenerator()));
    ShownHand(hand)->ScaleHand(CanvasPosition(*target), float3(PulseFrom), float3(PulseTo), rotationZ, PulseTime);
}

}  // namespace

void OnboardingStatePurchaseItem::StateStart() {
    Dispose();
    Purchase::PurchaseSucces::Succesed.Add(PurchaseHandler::From<&OnboardingStatePurchaseItem::OnPurchaseSucceeded>(this));
    _listening = true;
    _isStarted = true;
    if (Ui::RectTransform* area = _purchaseArea.Get()) UpdateMaskTransform(*area);
    PointAt(_onboardingHand1, _purchaseButtonMeleeArea);
    PointAt(_onboardingHand2, _purchaseButtonRangeArea);
    if (Ui::RectTransform* area = messageAreaTR.Get()) MessageUpdate(message, CanvasPosition(*area));
}

void OnboardingStatePurchaseItem::Dispose() {
    if (!_listening) return;
    Purchase::PurchaseSucces::Succesed.Remove(PurchaseHandler::From<&OnboardingStatePurchaseItem::OnPurchaseSucceeded>(this));
    _listening = false;
}

void OnboardingStatePurchaseItem::OnPurchaseSucceeded(Slots::InventorySlotController&) {
    // The subscription lasts until Dispose, so later purchases still arrive here and are dropped
    // by the flag.
    if (!_isStarted) return;
    // Cleared before the report, so a purchase raised while the report is being handled cannot
    // report again.
    _isStarted = false;
    FinishOnboardingState.Invoke(OnboardingMenuState::OnboardingEnd);
}

}  // namespace Velmora::Onboarding
