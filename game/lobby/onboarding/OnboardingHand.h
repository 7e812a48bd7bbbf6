// OnboardingHand: the animated hand that points at what the onboarding asks for: pulsing in scale
// at one place (ScaleHand) or sliding from one place to another (MoveHand), forever, until the next
// call or until the hand's component is disabled or destroyed. Positions are canvas units (see
// InterfacePosition.h); rotationZ turns the picture, in degrees.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Onboarding {

class OnboardingHand final : public Scenes::Component {
public:
    Scenes::Handle<Ui::RectTransform> _handTR;

    // At `pos`, from startScale to targetScale and back over `duration` each way.
    void ScaleHand(const float3& pos, const float3& startScale, const float3& targetScale, float rotationZ, float duration);
    // From startPos to targetPos over `duration`, starting again from startPos each time.
    void MoveHand(const float3& startPos, const float3& targetPos, float rotationZ, float duration);

    bool IsAnimating() const { return _handTween.IsActive(); }

    void OnDisable() override { _handTween.Kill(); }
    void OnDestroy() override { _handTween.Kill(); }

private:
    // The hand, placed and turned; null without one.
    Ui::RectTransform* Place(const float3& pos, float rotationZ);

    Tweening::Tween _handTween;
};

}  // namespace Velmora::Onboarding
