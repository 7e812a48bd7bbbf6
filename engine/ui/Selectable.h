// What buttons, toggles and sliders share: whether they take input (their own flag and every
// canvas group above) and the tint of their target graphic for the state they are in: disabled,
// pressed, selected (by the keyboard or a gamepad, see EventSystem.h) or normal, in that order of
// precedence. Without a target the first graphic of the object is tinted.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Ui {

class Selectable : public Scenes::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable = true;
    // Off: keys and gamepads never select it, though taps still reach it. For controls that stand
    // over play, where the movement keys and sticks also move the selection (a pause button).
    bool Navigation = true;
    Scenes::Handle<Graphic> TargetGraphic;
    float4 NormalColor{1.0f};
    float4 PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    float4 DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float4 SelectedColor{0.96f, 0.96f, 0.96f, 1.0f};

    bool IsInteractable() const;
    // Whether the runtime's event system has this object selected.
    bool IsSelected() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }
    Graphic* Target() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnEnable() override { UpdateTint(); }
    void OnDisable() override;
    // Groups above may change at any time; the tint follows them once a frame.
    void OnLateUpdate() override { UpdateTint(); }

protected:
    void UpdateTint();

private:
    bool _pressed = false;
};

}  // namespace Velmora::Ui
