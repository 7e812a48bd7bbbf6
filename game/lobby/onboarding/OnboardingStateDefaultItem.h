// OnboardingStateDefaultItem: the onboarding's first step, the free starting limbs. ItemGenerate
// asks the purchase flow for one free item of a kind in a slot (no price, no search); the step
// asks once per slot, melee slots first, then reports DefaulItem in the same frame.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "game/enums/LimbType.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Onboarding {

class OnboardingStateDefaultItem final : public OnboardingStateBase {
public:
    static inline Core::Event<Enums::LimbType, Slots::InventorySlotController&> ItemGenerate;

    // The slots that get a free melee limb, then those that get a free range limb.
    std::vector<Scenes::Handle<Slots::InventorySlotController>> _meleeSlots;
    std::vector<Scenes::Handle<Slots::InventorySlotController>> _rangeSlots;

    void StateStart() override;
};

}  // namespace Velmora::Onboarding
