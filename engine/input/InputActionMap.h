// A named group of actions that is enabled and disabled together ("Player", "UI").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace Velmora::Input {

class InputActionAsset;

class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, std::string name) : _asset(&asset), _name(std::move(name)) {}
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    InputActionAsset& Asset() const { return *_asset; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    InputAction* FindAction(std::string_view name) const;
    // Throws std::out_of_range naming the map and the action when there is none.
    InputAction& GetAction(std::string_view name) const;

    // Enabling an enabled map, or disabling a disabled one, does nothing. Disabling cancels every
    // action that is in progress.
    void Enable();
    void Disable();
    bool Enabled() const { return _enabled; }

    // Building the set.
    InputAction& AddAction(std::string name, InputActionType type, InputValueType valueType, bool initialStateCheck);

private:
    friend class InputSystem;
    void Evaluate();

    InputActionAsset* _asset;
    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    bool _enabled = false;
};

}  // namespace Velmora::Input
