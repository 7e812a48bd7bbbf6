/*
 * Submit presses are counted by a callback as they happen, while Navigate is sampled at the moment
 * Feed runs. Only the UI map is enabled here, so this set's Player map stays off.
 */
#include "game/frontend/input/UiNavigationInput.h"

#include <utility>

namespace Velmora::Inputs {

namespace {

using SubmitHandler = Input::InputAction::Notice::Handler;

}  // namespace

UiNavigationInput::UiNavigationInput(Input::InputSystem& system) : _actions(system) {
    _actions.UI().Submit().Performed.Add(SubmitHandler::From<&UiNavigationInput::HandleOnSubmit>(this));
    _actions.UI().Enable();
}

UiNavigationInput::~UiNavigationInput() {
    _actions.UI().Submit().Performed.Remove(SubmitHandler::From<&UiNavigationInput::HandleOnSubmit>(this));
    _actions.UI().Disable();
}

// Counted as they come: a press and release within one frame still confirm once.
void UiNavigationInput::HandleOnSubmit(const Input::InputCallbackContext&) { ++_submits; }

void UiNavigationInput::Feed(Ui::EventSystem& events, float unscaledDelta) {
    // The exchange hands over the count and zeroes it: two presses since the last call arrive as
    // 2, and the next call starts from 0.
    events.ProcessNavigation(_actions.UI().Navigate().ReadValue<float2>(), std::exchange(_submits, 0), unscaledDelta);
}

}  // namespace Velmora::Inputs
