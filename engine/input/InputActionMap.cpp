/*
 * Owns a group of actions and switches them together, keeping the map registered with the
 * InputSystem while it is enabled. Enable and Disable set _enabled before telling any action, so a
 * notice handler that calls back in sees the new state.
 */
#include "engine/input/InputActionMap.h"

#include <stdexcept>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace Velmora::Input {

InputActionMap::~InputActionMap() {
    // No notices from here: their receivers may be going away too.
    if (_enabled) _asset->System().Unregister(*this);
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : _actions)
        if (action->Name() == name) return action.get();
    return nullptr;
}

InputAction& InputActionMap::GetAction(std::string_view name) const {
    if (InputAction* action = FindAction(name)) return *action;
    throw std::out_of_range("action map '" + _name + "' has no action '" + std::string(name) + "'");
}

void InputActionMap::Enable() {
    if (_enabled) return;
    _enabled = true;
    _asset->System().Register(*this);
    for (const auto& action : _actions) {
        // OnEnable can send notices, and a handler may disable the map; the remaining actions must
        // then not be started.
        if (!_enabled) return;
        action->OnEnable();
    }
}

void InputActionMap::Disable() {
    if (!_enabled) return;
    _enabled = false;
    _asset->System().Unregister(*this);
    for (const auto& action : _actions) action->OnDisable();
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, InputValueType valueType,
                                       bool initialStateCheck) {
    _actions.push_back(std::make_unique<InputAction>(*this, std::move(name), type, valueType, initialStateCheck));
    return *_actions.back();
}

void InputActionMap::Evaluate() {
    // Size and _enabled are tested afresh each round, because a handler may add actions or disable
    // the map midway.
    for (size_t i = 0; i < _actions.size() && _enabled; ++i) _actions[i]->Evaluate(false);
}

}  // namespace Velmora::Input
