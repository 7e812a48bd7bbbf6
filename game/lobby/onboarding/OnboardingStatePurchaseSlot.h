// OnboardingStatePurchaseSlot: points at the locked slots of _slots one by one, each until it is
// bought, and reports PurchaseSlot once the last is bought. Slots already unlocked are passed over.
// No manager step starts it: it is there for a lobby that teaches slot purchases.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"
#include "game/lobby/slots/InventorySlotController.h"

namespace Velmora::Onboarding {

class OnboardingStatePurchaseSlot final : public OnboardingStateBase {
public:
    static constexpr float HandRotationZ = -150.0f;

    std::vector<Scenes::Handle<Slots::InventorySlotController>> _slots;
    Scenes::Handle<OnboardingHand> _onboardingHand;

    int32_t SlotIndex() const { return _slotIndex; }

    void StateStart() override;
    void Dispose() override;

private:
    void OnSlotUnlocked(Slots::InventorySlotController& slot);
    // Moves _slotIndex to the first locked slot from where it stands; true when there is one.
    bool SkipUnlocked();
    void PointAtCurrent();
    bool IsOneOfMine(const Slots::InventorySlotController& slot) const;

    int32_t _slotIndex = 0;
    bool _listening = false;
};

}  // namespace Velmora::Onboarding
