/*
 * Shows and hides the hand on press and release, with one tween handle that each path kills before
 * touching the scale.
 */
#include "game/frontend/player/JoystickHandController.h"

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Velmora::Controllers {

void JoystickHandController::OnPointerDown(Ui::PointerEventData&) {
    Scenes::SceneObject* picture = hand.Get();
    if (!picture) return;
    picture->SetActive(true);
    // Ends any earlier growth, so two tweens never drive the same scale.
    _scaleTween.Kill();
    try {
        _scaleTween = Tweening::Scale(picture->GetTransform(), float3(1.0f), duration).SetEase(ease);
    } catch (const Core::InvalidOperationException&) {
        // No tween runner (a bare test scene): shown at full size at once.
        picture->GetTransform().LocalScale = float3(1.0f);
    }
}

void JoystickHandController::OnPointerUp(Ui::PointerEventData&) {
    // Killed before the hand is looked up, so the tween ends even when the hand is gone.
    _scaleTween.Kill();
    Scenes::SceneObject* picture = hand.Get();
    if (!picture) return;
    picture->SetActive(false);
    picture->GetTransform().LocalScale = float3(0.0f);
}

}  // namespace Velmora::Controllers
