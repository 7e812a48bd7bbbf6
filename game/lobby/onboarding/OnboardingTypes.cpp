#include "game/lobby/onboarding/OnboardingTypes.h"

#include <mutex>

#include "engine/scene/TypeRegistry.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingMaskPanelTransformSetter.h"
#include "game/lobby/onboarding/OnboardingMessage.h"

namespace Velmora::Onboarding {

void RegisterOnboardingTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Scenes::TypeRegistry;
        TypeRegistry::Component<OnboardingHand>("OnboardingHand").Field("_handTR", &OnboardingHand::_handTR);
        TypeRegistry::Component<OnboardingMaskPanelTransformSetter>("OnboardingMaskPanelTransformSetter")
            .Field("_maskPanelRTR", &OnboardingMaskPanelTransformSetter::_maskPanelRTR);
        TypeRegistry::Component<OnboardingMessage>("OnboardingMessage")
            .Field("onboardingMessageText", &OnboardingMessage::onboardingMessageText);
    });
}

}  // namespace Velmora::Onboarding
