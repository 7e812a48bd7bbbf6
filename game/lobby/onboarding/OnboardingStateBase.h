// OnboardingStateBase: one step of the onboarding. StateStart shows the step and waits for the
// player; the step then tells FinishOnboardingState where the onboarding goes next. The steps
// point the highlight and the message through the shared notices, which the mask setter and the
// message follow.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/lobby/onboarding/OnboardingMenuState.h"

namespace Velmora::Ui {
class RectTransform;
}

namespace Velmora::Onboarding {

class OnboardingStateBase {
public:
    // The text and where to show it, in canvas units (see InterfacePosition.h).
    static inline Core::Event<std::string, float3> OnboardingMessageUpdate;
    // The element to highlight.
    static inline Core::Event<Ui::RectTransform*> PanelTransformUpdate;

    Core::Event<OnboardingMenuState> FinishOnboardingState;

    virtual ~OnboardingStateBase() = default;
    // Stops listening to what StateStart subscribed to.
    virtual void Dispose() {}
    virtual void StateStart() = 0;

protected:
    void UpdateMaskTransform(Ui::RectTransform& target) { PanelTransformUpdate.Invoke(&target); }
    void MessageUpdate(const std::string& text, const float3& position) { OnboardingMessageUpdate.Invoke(text, position); }
};

}  // namespace Velmora::Onboarding
