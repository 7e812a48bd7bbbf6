#include "game/lobby/onboarding/OnboardingStateMerge.h"

#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingPointing.h"
#include "game/lobby/slots/ItemSlotController.h"

namespace Velmora::Onboarding {

namespace {

using MergeHandler = Core::Event<>::Handler;

}  // namespace

void OnboardingStateMerge::StateStart() {
    Dispose();
    Slots::ItemSlotController::ItemMerged.Add(MergeHandler::From<&OnboardingStateMerge::OnItemMerged>(this));
    _listening = true;
    if (Ui::RectTransform* area = _mergeAreaTR.Get()) UpdateMaskTransform(*area);
    Ui::RectTransform* from = _mergeSlot1TR.Get();
    Ui::RectTransform* to = _mergeSlot2TR.Get();
    if (from && to)
        if (OnboardingHand* hand = ShownHand(onboardingHand))
            hand->MoveHand(CanvasPosition(*from), CanvasPosition(*to), HandRotationZ, SlideTime);
    if (Ui::RectTransform* area = messageAreaTR.Get()) MessageUpdate(message, CanvasPosition(*area));
}

void OnboardingStateMerge::Dispose() {
    if (!_listening) return;
    Slots::ItemSlotController::ItemMerged.Remove(MergeHandler::From<&OnboardingStateMerge::OnItemMerged>(this));
    _listening = false;
}

void OnboardingStateMerge::OnItemMerged() { FinishOnboardingState.Invoke(OnboardingMenuState::MergeFinish); }

}  // namespace Velmora::Onboarding
