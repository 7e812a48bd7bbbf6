/*
 * Copies the place, turn and scale of the element carried by the static PanelTransformUpdate
 * notice onto the highlight panel. Initialize and Dispose open and close the listening, and
 * _listening keeps each Add matched by one Remove.
 */
#include "game/lobby/onboarding/OnboardingMaskPanelTransformSetter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"

namespace Velmora::Onboarding {

namespace {

using Handler = Core::Event<Ui::RectTransform*>::Handler;

}  // namespace

// The notice is static and outlives the lobby, so a setter listens at most once and never after
// it is gone.
void OnboardingMaskPanelTransformSetter::Initialize() {
    if (_listening) return;
    OnboardingStateBase::PanelTransformUpdate.Add(Handler::From<&OnboardingMaskPanelTransformSetter::OnPanelTransformUpdate>(this));
    _listening = true;
}

void OnboardingMaskPanelTransformSetter::Dispose() {
    if (!_listening) return;
    OnboardingStateBase::PanelTransformUpdate.Remove(Handler::From<&OnboardingMaskPanelTransformSetter::OnPanelTransformUpdate>(this));
    _listening = false;
}

void OnboardingMaskPanelTransformSetter::OnPanelTransformUpdate(Ui::RectTransform* target) {
    Ui::RectTransform* mask = _maskPanelRTR.Get();
    // A notice without a target, or one that comes when the panel is gone, changes nothing.
    if (!mask || !target) return;
    Scenes::Transform& maskTransform = mask->Owner().GetTransform();
    const Scenes::Transform& targetTransform = target->Owner().GetTransform();
    // Position goes through canvas units, while LocalScale below is copied as it stands, relative
    // to each element's own parent.
    SetCanvasPosition(*mask, CanvasPosition(*target));
    maskTransform.SetRotation(targetTransform.Rotation());
    maskTransform.LocalScale = targetTransform.LocalScale;
    // Lays the panel out within this call, after its new transform is set.
    Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*mask);
}

}  // namespace Velmora::Onboarding
