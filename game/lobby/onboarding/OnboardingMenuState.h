// OnboardingMenuState: the steps of the lobby's guided first visit, as saved under
// "ONBOARDING_STATE", so the values must not change.
#pragma once

#include <cstdint>

namespace Velmora::Onboarding {

enum class OnboardingMenuState : int32_t {
    NONE = 0,
    DefaulItem = 1,
    PurchaseSlot = 2,
    PurchaseItem1 = 3,
    MergePrepare = 4,
    MergeFinish = 5,
    PurchaseItem2 = 6,
    PurchaseItem3 = 7,
    PurchaseItem4 = 8,
    PurchaseItem5 = 9,
    FightClick = 10,
    OnboardingEnd = 11,
};

}  // namespace Velmora::Onboarding
