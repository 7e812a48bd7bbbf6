/*
 * Keeps the latest Move value as a direction on the ground plane. One handler serves both
 * Performed and Cancelled, and what it stores holds until the next event, so Direction() can be
 * polled in any frame.
 */
#include "game/frontend/input/NewInputReader.h"

namespace Velmora::Inputs {

namespace {
using Handler = Core::Delegate<void(const Input::InputCallbackContext&)>;
}

NewInputReader::NewInputReader() { Subscribe(); }

NewInputReader::NewInputReader(Input::InputSystem& system) : _actions(system) { Subscribe(); }

void NewInputReader::Subscribe() {
    const Handler handler = Handler::From<&NewInputReader::HandleOnMovement>(this);
    _actions.Player().Move().Performed.Add(handler);
    _actions.Player().Move().Cancelled.Add(handler);
    _actions.Enable();
}

NewInputReader::~NewInputReader() {
    // Rebuilt from the same method and object as in Subscribe, so that Remove can match what Add
    // was given.
    const Handler handler = Handler::From<&NewInputReader::HandleOnMovement>(this);
    _actions.Player().Move().Performed.Remove(handler);
    _actions.Player().Move().Cancelled.Remove(handler);
}

void NewInputReader::HandleOnMovement(const Input::InputCallbackContext& context) {
    // A cancel carries the default value, so letting go stops the player.
    const float2 value = context.Phase == Input::InputActionPhase::Cancelled ? float2(0.0f) : context.ReadValue<float2>();
    // The input's y becomes world z: (0.5, 1) is stored as (0.5, 0, 1).
    _direction = float3(value.x, 0.0f, value.y);
}

}  // namespace Velmora::Inputs
