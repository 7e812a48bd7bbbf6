/*
 * Places the hand element and runs one endless tween on it, over its scale or its position. Both
 * animations begin in Place, which stops the running tween before it touches the hand, so two
 * tweens never pull at it together. Without a hand element the calls only stop the old tween.
 */
#include "game/lobby/onboarding/OnboardingHand.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "game/lobby/onboarding/InterfacePosition.h"

namespace Velmora::Onboarding {

Ui::RectTransform* OnboardingHand::Place(const float3& pos, float rotationZ) {
    // The old tween has to end first, or it would overwrite the new position.
    _handTween.Kill();
    Ui::RectTransform* hand = _handTR.Get();
    if (!hand) return nullptr;
    hand->Owner().GetTransform().LocalRotation = glm::angleAxis(glm::radians(rotationZ), float3(0, 0, 1));
    SetCanvasPosition(*hand, pos);
    return hand;
}

void OnboardingHand::ScaleHand(const float3& pos, const float3& startScale, const float3& targetScale, float rotationZ, float duration) {
    Ui::RectTransform* hand = Place(pos, rotationZ);
    if (!hand) return;
    Scenes::Transform& transform = hand->Owner().GetTransform();
    transform.LocalScale = startScale;
    // Yoyo plays every second loop backwards: with a duration of 0.5 a full pulse takes 1 second.
    _handTween = Tweening::Scale(transform, targetScale, duration).SetLoops(-1, Tweening::LoopType::Yoyo);
}

void OnboardingHand::MoveHand(const float3& startPos, const float3& targetPos, float rotationZ, float duration) {
    Ui::RectTransform* hand = Place(startPos, rotationZ);
    if (!hand) return;
    // The tween repeats without end and may outlast the element, so its callbacks hold a handle
    // and check it on each use.
    Scenes::Handle<Ui::RectTransform> target(hand);
    _handTween = Tweening::TweenRunner::Current()
                     .To([target] { return target ? CanvasPosition(*target.Get()) : float3(0.0f); },
                         [target](float3 position) {
                             if (Ui::RectTransform* rect = target.Get()) SetCanvasPosition(*rect, position);
                         },
                         targetPos, duration)
                     .SetTarget(static_cast<const Scenes::Object*>(hand))
                     .SetLoops(-1, Tweening::LoopType::Restart);
}

}  // namespace Velmora::Onboarding
