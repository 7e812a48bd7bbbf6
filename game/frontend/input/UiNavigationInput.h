// UiNavigationInput: the keyboard's and gamepads' way into the interface. It enables the "UI" map
// of the game's input actions and, once a frame, hands the event system the Navigate direction
// held (arrows, WASD, sticks, d-pad) and the Submit presses (Enter, a pad's south button) since
// the last frame, so buttons are reached without a pointer. Made after the input system and gone
// before it.
#pragma once

#include "engine/input/InputAction.h"
#include "engine/ui/EventSystem.h"
#include "game/frontend/input/GameInputActions.h"

namespace Velmora::Inputs {

class UiNavigationInput {
public:
    // Throws as GameInputActions does when the action set cannot be read.
    explicit UiNavigationInput(Input::InputSystem& system);
    ~UiNavigationInput();
    UiNavigationInput(const UiNavigationInput&) = delete;
    UiNavigationInput& operator=(const UiNavigationInput&) = delete;

    void Feed(Ui::EventSystem& events, float unscaledDelta);

private:
    void HandleOnSubmit(const Input::InputCallbackContext& context);

    GameInputActions _actions;
    int _submits = 0;
};

}  // namespace Velmora::Inputs
