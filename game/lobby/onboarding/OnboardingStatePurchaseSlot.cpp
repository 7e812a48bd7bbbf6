/*
 * Walks _slots with _slotIndex, putting the highlight and hand on the locked slot it stands at.
 * StateStart and each unlock of a listed slot run SkipUnlocked to find the next locked one; when
 * an unlock leaves none ahead, the step reports PurchaseSlot.
 */
#include "game/lobby/onboarding/OnboardingStatePurchaseSlot.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingPointing.h"
#include "game/lobby/purchase/SlotLocker.h"

namespace Velmora::Onboarding {

namespace {

using UnlockHandler = Core::Event<Slots::InventorySlotController&>::Handler;

}  // namespace

// _slotIndex is not reset here, so a second start goes on from the slot reached before.
void OnboardingStatePurchaseSlot::StateStart() {
    Dispose();
    Purchase::SlotLocker::SlotUnlocked.Add(UnlockHandler::From<&OnboardingStatePurchaseSlot::OnSlotUnlocked>(this));
    _listening = true;
    if (_slots.empty()) return;
    if (SkipUnlocked()) PointAtCurrent();
}

void OnboardingStatePurchaseSlot::Dispose() {
    if (!_listening) return;
    Purchase::SlotLocker::SlotUnlocked.Remove(UnlockHandler::From<&OnboardingStatePurchaseSlot::OnSlotUnlocked>(this));
    _listening = false;
}

bool OnboardingStatePurchaseSlot::SkipUnlocked() {
    while (_slotIndex < int32_t(_slots.size())) {
        // A slot that is gone counts as passed, like an unlocked one: from index 0, an unlocked, a
        // gone and a locked slot leave _slotIndex at 2.
        const Slots::InventorySlotController* slot = _slots[size_t(_slotIndex)].Get();
        if (slot && slot->IsLocked()) return true;
        ++_slotIndex;
    }
    return false;
}

void OnboardingStatePurchaseSlot::PointAtCurrent() {
    // Indexes without a range check, so call it only after SkipUnlocked has returned true, which
    // proves _slotIndex is below the size.
    Slots::InventorySlotController* slot = _slots[size_t(_slotIndex)].Get();
    Ui::RectTransform* rect = slot ? slot->Owner().GetComponent<Ui::RectTransform>() : nullptr;
    if (!rect) return;
    UpdateMaskTransform(*rect);
    if (OnboardingHand* hand = ShownHand(_onboardingHand))
        hand->ScaleHand(CanvasPosition(*rect), float3(PulseFrom), float3(PulseTo), HandRotationZ, PulseTime);
}

// Compares addresses, because SlotUnlocked is static and can name a slot outside this step's list.
bool OnboardingStatePurchaseSlot::IsOneOfMine(const Slots::InventorySlotController& slot) const {
    for (const Scenes::Handle<Slots::InventorySlotController>& mine : _slots)
        if (mine.Get() == &slot) return true;
    return false;
}

void OnboardingStatePurchaseSlot::OnSlotUnlocked(Slots::InventorySlotController& slot) {
    // Past the end the step has reported already; a later unlock must not report again.
    if (_slotIndex >= int32_t(_slots.size()) || !IsOneOfMine(slot)) return;
    ++_slotIndex;
    // With two locked slots bought in order, the first purchase moves the index to 1 and points
    // there; the second moves it to 2, the size of the list, and reports.
    if (SkipUnlocked()) PointAtCurrent();
    else FinishOnboardingState.Invoke(OnboardingMenuState::PurchaseSlot);
}

}  // namespace Velmora::Onboarding
