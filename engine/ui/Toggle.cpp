/*
 * A click and a confirm both flip the state through SetIsOn, which stores it and updates the
 * checkmark before any listener hears of the change.
 */
#include "engine/ui/Toggle.h"

namespace Velmora::Ui {

void Toggle::SetIsOn(bool on) {
    if (on == IsOn) return;
    SetIsOnWithoutNotify(on);
    OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    IsOn = on;
    ShowCheckmark();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!IsOn);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!IsOn);
}

// IsOn can be written directly as a field, so the checkmark is matched to it here.
void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(IsOn);
}

}  // namespace Velmora::Ui
