// A click target: OnClick is raised when a press and its release both land on the button (see
// EventSystem.h), or when the button is selected and confirmed with the keyboard or a gamepad,
// while it is interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Core::Event<> OnClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
};

}  // namespace Velmora::Ui
