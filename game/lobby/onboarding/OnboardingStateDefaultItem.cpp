/*
 * Raises ItemGenerate for each live slot handle, then reports the step done without waiting for
 * the player.
 */
#include "game/lobby/onboarding/OnboardingStateDefaultItem.h"

#include "engine/core/Log.h"

namespace Velmora::Onboarding {

namespace {

void Generate(Enums::LimbType type, const std::vector<Scenes::Handle<Slots::InventorySlotController>>& slots) {
    for (const Scenes::Handle<Slots::InventorySlotController>& slot : slots) {
        // A dead handle costs only its own limb: with two melee handles, one of them dead, there
        // is one request and one warning.
        if (Slots::InventorySlotController* live = slot.Get()) OnboardingStateDefaultItem::ItemGenerate.Invoke(type, *live);
        else Log::Warn("OnboardingStateDefaultItem: a slot for a free limb is gone; it gets none");
    }
}

}  // namespace

void OnboardingStateDefaultItem::StateStart() {
    Generate(Enums::LimbType::Melee, _meleeSlots);
    Generate(Enums::LimbType::Range, _rangeSlots);
    FinishOnboardingState.Invoke(OnboardingMenuState::DefaulItem);
}

}  // namespace Velmora::Onboarding
