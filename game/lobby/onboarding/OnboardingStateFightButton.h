// OnboardingStateFightButton: points at the fight button (highlight, pulsing hand, message) until
// it is clicked, then reports FightClick.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/character/FightButton.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"

namespace Velmora::Onboarding {

class OnboardingStateFightButton final : public OnboardingStateBase {
public:
    static constexpr float HandRotationZ = -70.0f;

    Scenes::Handle<Lobby::FightButton> _fightButton;
    Scenes::Handle<Ui::RectTransform> _fightButtonAreaTR;
    Scenes::Handle<Ui::RectTransform> messageAreaTR;
    std::string message;
    // Given by the manager.
    Scenes::Handle<OnboardingHand> onboardingHand;

    void StateStart() override;
    void Dispose() override;

private:
    void OnFightButtonClicked();

    // The button listened to, so Dispose stops listening to that one even if the field changed.
    Scenes::Handle<Lobby::FightButton> _listened;
};

}  // namespace Velmora::Onboarding
