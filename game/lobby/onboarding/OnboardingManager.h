// OnboardingManager: leads a first-time player through the lobby. OnboardingStart and
// OnboardingFinish tell who must stand aside meanwhile (the item information panel).
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Velmora::Onboarding {

class OnboardingManager final : public Scenes::Component {
public:
    static inline Core::Event<> OnboardingStart;
    static inline Core::Event<> OnboardingFinish;
};

}  // namespace Velmora::Onboarding
