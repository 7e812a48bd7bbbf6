#include "game/lobby/onboarding/OnboardingStateMerge.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingPointing.h"
#include "game/lobby/slots/ItemController.h"
#include "game/lobby/slots/ItemSlotController.h"
#include "game/lobby/slots/SlotBase.h"

namespace Velmora::Onboarding {

namespace {

using MergeHandler = Core::Event<>::Handler;

const Slots::ItemController* HeldIcon(const Scenes::Handle<Ui::RectTransform>& slotRect) {
    const Ui::RectTransform* rect = slotRect.Get();
    const Slots::SlotBase* slot = rect ? rect->Owner().GetComponent<Slots::SlotBase>() : nullptr;
    return slot && !slot->IsEmpty() ? slot->CurrentItem() : nullptr;
}

}  // namespace

bool OnboardingStateMerge::ShownSlotsMerge() const {
    const Slots::ItemController* from = HeldIcon(_mergeSlot1TR);
    const Slots::ItemController* to = HeldIcon(_mergeSlot2TR);
    return from && to && Slots::ItemSlotController::CanMerge(*to, *from);
}

// Only a merge ends this step and the darkness keeps the player from anything else, so a step
// that shows two limbs that cannot merge (the free limbs came out unequal, or the player moved
// them) would hold the lobby for good: it goes on to the next step instead.
void OnboardingStateMerge::StateStart() {
    Dispose();
    if (!ShownSlotsMerge()) {
        Log::Info("The onboarding's merge slots hold no two limbs that merge; the onboarding goes on to the purchase");
        FinishOnboardingState.Invoke(OnboardingMenuState::MergeFinish);
        return;
    }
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
