// A set of action maps and control schemes, read from a JSON file of the asset tree
// (Input/<path>.json):
//
//   { "name": "GameInputActions",
//     "maps": [ { "name": "Player",
//                 "actions": [ { "name": "Move", "type": "Value", "valueType": "Vector2",
//                                "initialStateCheck": true } ],
//                 "bindings": [ { "action": "Move", "path": "<Gamepad>/leftStick", "groups": "Gamepad" },
//                               { "action": "Move", "name": "WASD", "composite": "2DVector",
//                                 "groups": "Keyboard&Mouse",
//                                 "parts": [ { "part": "up", "path": "<Keyboard>/w" }, ... ] } ] } ],
//     "controlSchemes": [ { "name": "Gamepad", "bindingGroup": "Gamepad",
//                           "devices": [ { "path": "<Gamepad>", "optional": false } ] } ] }
//
// Action "type": Value, Button, PassThrough; "valueType": Button, Vector2, Vector3, Quaternion.
// A composite may set "mode" (DigitalNormalized, the default; Digital; Analog). Every member is
// checked: an unknown member, device, control, part, action or binding group, a repeated name or a
// missing one refuses the file with an AssetError naming the file and the entry.
//
// The binding mask and the device list narrow what the set listens to: with a mask only bindings
// of one of its groups work, with a device list only controls of those devices.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace Velmora::Input {

class InputDevice;
class InputSystem;

class InputActionAsset {
public:
    InputActionAsset(InputSystem& system, std::string name) : _system(&system), _name(std::move(name)) {}
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Reads Input/<path>.json below the asset root; throws AssetError when it is missing or bad.
    static std::unique_ptr<InputActionAsset> Load(const std::string& path, InputSystem& system);
    // `label` names the text in errors ("Input/GameInputActions.json").
    static std::unique_ptr<InputActionAsset> Parse(std::string_view json, const std::string& label, InputSystem& system);

    const std::string& Name() const { return _name; }
    InputSystem& System() const { return *_system; }
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return _maps; }
    InputActionMap* FindActionMap(std::string_view name) const;
    // Throws std::out_of_range naming the set and the map.
    InputActionMap& GetActionMap(std::string_view name) const;
    // "Map/Action", or an action name looked up in every map.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<InputControlScheme>& ControlSchemes() const { return _schemes; }
    const InputControlScheme* FindControlScheme(std::string_view name) const;

    void Enable();
    void Disable();
    // Every map is enabled.
    bool Enabled() const;

    const std::optional<std::string>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<std::string> groups);
    const std::optional<std::vector<InputDevice*>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);
    // Bumped by every change of the mask or the device list.
    uint64_t FilterVersion() const { return _filterVersion; }

    // Building the set.
    InputActionMap& AddMap(std::string name);
    void AddControlScheme(InputControlScheme scheme) { _schemes.push_back(std::move(scheme)); }

private:
    InputSystem* _system;
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _schemes;
    std::optional<std::string> _bindingMask;
    std::optional<std::vector<InputDevice*>> _devices;
    uint64_t _filterVersion = 1;
};

}  // namespace Velmora::Input
