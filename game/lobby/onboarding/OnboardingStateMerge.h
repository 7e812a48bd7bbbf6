// OnboardingStateMerge: shows a merge (the hand sliding from one slot onto the other over the
// highlighted area) until the player merges two limbs anywhere, then reports MergeFinish. When
// the two slots do not hold limbs that merge, it reports MergeFinish at once.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"

namespace Velmora::Onboarding {

class OnboardingStateMerge final : public OnboardingStateBase {
public:
    static constexpr float HandRotationZ = 200.0f;

    Scenes::Handle<Ui::RectTransform> _mergeAreaTR;
    Scenes::Handle<Ui::RectTransform> _mergeSlot1TR;
    Scenes::Handle<Ui::RectTransform> _mergeSlot2TR;
    Scenes::Handle<Ui::RectTransform> messageAreaTR;
    std::string message;
    // Given by the manager.
    Scenes::Handle<OnboardingHand> onboardingHand;

    void StateStart() override;
    void Dispose() override;

private:
    void OnItemMerged();
    bool ShownSlotsMerge() const;

    bool _listening = false;
};

}  // namespace Velmora::Onboarding
