// Reads the "Move" action into a direction. Its action set is enabled while it lives.
#pragma once

#include "engine/input/InputAction.h"
#include "game/frontend/input/GameInputActions.h"
#include "game/frontend/input/IInputReader.h"

namespace Velmora::Inputs {

class NewInputReader final : public Abstracts::Inputs::IInputReader {
public:
    // On Input::InputSystem::Current(); see GameInputActions for what it throws.
    NewInputReader();
    explicit NewInputReader(Input::InputSystem& system);
    ~NewInputReader() override;
    NewInputReader(const NewInputReader&) = delete;
    NewInputReader& operator=(const NewInputReader&) = delete;

    float3 Direction() const override { return _direction; }
    GameInputActions& Actions() { return _actions; }

private:
    void Subscribe();
    void HandleOnMovement(const Input::InputCallbackContext& context);

    GameInputActions _actions;
    float3 _direction{0.0f};
};

}  // namespace Velmora::Inputs
