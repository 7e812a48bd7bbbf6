/*
 * Both a pointer click and a submit raise OnClick, if interactable.
 */
#include "engine/ui/Button.h"

namespace Velmora::Ui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) OnClick.Invoke();
}

void Button::OnSubmit() {
    if (IsInteractable()) OnClick.Invoke();
}

}  // namespace Velmora::Ui
