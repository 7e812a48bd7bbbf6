/*
 * Subscribes to the fight button's click, then sets up the highlight, hand and message; the click
 * handler passes FightClick on through FinishOnboardingState.
 */
#include "game/lobby/onboarding/OnboardingStateFightButton.h"

#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingPointing.h"

namespace Velmora::Onboarding {

namespace {

using ClickHandler = Core::Event<>::Handler;

}  // namespace

void OnboardingStateFightButton::StateStart() {
    // Drops an earlier subscription first, so starting twice does not make one click report twice.
    Dispose();
    if (Lobby::FightButton* button = _fightButton.Get()) {
        button->FightButtonClicked.Add(ClickHandler::From<&OnboardingStateFightButton::OnFightButtonClicked>(this));
        _listened = button;
    }
    // Without this area there is neither highlight nor hand, but the click subscribed to above
    // still ends the step.
    if (Ui::RectTransform* area = _fightButtonAreaTR.Get()) {
        UpdateMaskTransform(*area);
        if (OnboardingHand* hand = ShownHand(onboardingHand))
            hand->ScaleHand(CanvasPosition(*area), float3(PulseFrom), float3(PulseTo), HandRotationZ, PulseTime);
    }
    if (Ui::RectTransform* area = messageAreaTR.Get()) MessageUpdate(message, CanvasPosition(*area));
}

void OnboardingStateFightButton::Dispose() {
    // A button that is already gone yields null, which leaves nothing to unsubscribe from.
    if (Lobby::FightButton* button = _listened.Get())
        button->FightButtonClicked.Remove(ClickHandler::From<&OnboardingStateFightButton::OnFightButtonClicked>(this));
    _listened = nullptr;
}

void OnboardingStateFightButton::OnFightButtonClicked() { FinishOnboardingState.Invoke(OnboardingMenuState::FightClick); }

}  // namespace Velmora::Onboarding
