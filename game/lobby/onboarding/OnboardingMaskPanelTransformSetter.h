// OnboardingMaskPanelTransformSetter: moves the onboarding's highlight onto the element a step
// points at (its position, rotation and scale), while initialised.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Onboarding {

class OnboardingMaskPanelTransformSetter final : public Scenes::Component {
public:
    Scenes::Handle<Ui::RectTransform> _maskPanelRTR;

    // Follows OnboardingStateBase::PanelTransformUpdate until Dispose; twice counts once.
    void Initialize();
    void Dispose();

    void OnDestroy() override { Dispose(); }

private:
    void OnPanelTransformUpdate(Ui::RectTransform* target);

    bool _listening = false;
};

}  // namespace Velmora::Onboarding
