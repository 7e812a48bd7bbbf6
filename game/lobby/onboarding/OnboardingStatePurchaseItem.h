// OnboardingStatePurchaseItem: points at the purchase buttons (one pulsing hand on each) until
// the first purchase succeeds, then reports OnboardingEnd, once.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Onboarding {

class OnboardingStatePurchaseItem final : public OnboardingStateBase {
public:
    // Each hand is turned a whole number of degrees drawn from [min, max).
    static constexpr int HandRotationMin = 140;
    static constexpr int HandRotationMax = 145;

    Scenes::Handle<Ui::RectTransform> _purchaseButtonMeleeArea;
    Scenes::Handle<Ui::RectTransform> _purchaseButtonRangeArea;
    Scenes::Handle<Ui::RectTransform> _purchaseArea;
    Scenes::Handle<Ui::RectTransform> messageAreaTR;
    std::string message;
    // Given by the manager.
    Scenes::Handle<OnboardingHand> _onboardingHand1;
    Scenes::Handle<OnboardingHand> _onboardingHand2;

    void StateStart() override;
    void Dispose() override;

private:
    void OnPurchaseSucceeded(Slots::InventorySlotController& slot);

    bool _isStarted = false;
    bool _listening = false;
};

}  // namespace Velmora::Onboarding
