// OnboardingManager: leads a first-time player through the lobby: free starting limbs and the
// starting gold, the fight button, and after the first fight a merge and a purchase. The step
// reached is saved under "ONBOARDING_STATE" the moment a step reports it (a step cut short by
// leaving the lobby starts again next visit); once the last step is done "CAN_ONBOARDING" is 1
// and the onboarding never runs again. OnboardingStart and OnboardingFinish tell who must stand
// aside meanwhile (the item information panel).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Task.h"
#include "engine/scene/TaskScope.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingMaskPanelTransformSetter.h"
#include "game/lobby/onboarding/OnboardingMenuState.h"
#include "game/lobby/onboarding/OnboardingMessage.h"
#include "game/lobby/onboarding/OnboardingStateDefaultItem.h"
#include "game/lobby/onboarding/OnboardingStateFightButton.h"
#include "game/lobby/onboarding/OnboardingStateMerge.h"
#include "game/lobby/onboarding/OnboardingStatePurchaseItem.h"

namespace Velmora::Onboarding {

class OnboardingManager final : public Scenes::Component {
public:
    static inline Core::Event<> OnboardingStart;
    static inline Core::Event<> OnboardingFinish;

    // The gold a first start begins with, replacing whatever the store holds, once.
    int32_t defaultMoeny = 0;
    // The darkening overlay, and the highlight the steps move onto what they point at.
    Scenes::Handle<Ui::RectTransform> maskPanelParentTR;
    Scenes::Handle<Ui::RectTransform> maskPanelTR;
    Scenes::Handle<OnboardingMessage> onboardingMessage;
    Scenes::Handle<OnboardingMaskPanelTransformSetter> onboardingMaskPanelTransformSetter;
    Scenes::Handle<OnboardingHand> _onboardingHand_1;
    Scenes::Handle<OnboardingHand> _onboardingHand_2;

    OnboardingStateFightButton fightButtonState;
    OnboardingStateDefaultItem defaultItemState;
    OnboardingStateMerge mergeState;
    OnboardingStatePurchaseItem purchaseItemState;

    void OnStart() override;
    void OnDisable() override { Dispose(); }
    void OnDestroy() override { Dispose(); }

private:
    void Story();
    void Prepare();
    void GrantDefaultMoney();
    void OnFinishOnboardingState(OnboardingMenuState state);
    // Saves where the onboarding resumes at once, then acts on the state a frame later.
    void StartState(OnboardingMenuState state);
    Scenes::Task<> RunState(OnboardingMenuState state);
    void Finish();
    void Dispose();

    std::unique_ptr<Scenes::TaskScope> _states;
};

}  // namespace Velmora::Onboarding
