// A switch flipped by a click, or a confirm while selected, while interactable. Its checkmark graphic is enabled exactly while
// it is on; OnValueChanged tells of every change made by a click or SetIsOn.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Velmora::Ui {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn = false;
    Scenes::Handle<Graphic> Checkmark;
    Core::Event<bool> OnValueChanged;

    bool GetIsOn() const { return IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
    void OnEnable() override;

private:
    void ShowCheckmark();
};

}  // namespace Velmora::Ui
