/*
 * Tracks whether a control is held down and recolours its graphic to match. The handlers end in
 * UpdateTint, which works the tint out afresh from the current state, so no earlier colour has to
 * be remembered or restored.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Velmora::Ui {

bool Selectable::IsInteractable() const { return Interactable && CanvasGroup::IsInteractable(Owner()); }

// Switching off drops a held press, so switching on again before the release does not bring the
// pressed colour back.
void Selectable::SetInteractable(bool interactable) {
    Interactable = interactable;
    if (!interactable) _pressed = false;
    UpdateTint();
}

bool Selectable::IsSelected() const {
    const EventSystem* events = EventSystem::Of(Runtime());
    return events && events->Selected() == &Owner();
}

Graphic* Selectable::Target() const {
    if (Graphic* target = TargetGraphic.Get()) return target;
    return Owner().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressed = IsInteractable();
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    UpdateTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* target = Target();
    // A release while input is refused reaches nobody, so the press would otherwise outlast it.
    if (!IsInteractable()) _pressed = false;
    // Checked after the press is cleared, so controls without a graphic drop it too.
    if (!target) return;
    if (!IsInteractable()) target->SetTint(DisabledColor);
    else if (_pressed) target->SetTint(PressedColor);
    else target->SetTint(IsSelected() ? SelectedColor : NormalColor);
}

}  // namespace Velmora::Ui
