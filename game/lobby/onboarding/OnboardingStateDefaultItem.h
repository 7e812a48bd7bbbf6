// OnboardingStateDefaultItem: the onboarding's first step, the free starting limbs. ItemGenerate
// asks the purchase flow for one free item of a kind in a slot (no price, no search).
#pragma once

#include "engine/core/Event.h"
#include "game/enums/LimbType.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Onboarding {

class OnboardingStateDefaultItem {
public:
    static inline Core::Event<Enums::LimbType, Slots::InventorySlotController&> ItemGenerate;
};

}  // namespace Velmora::Onboarding
