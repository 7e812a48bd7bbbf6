// An action of an action map: a name, a kind (InputActionType.h), the value type it reports and
// its bindings. It works while its map is enabled: every change of a bound control is looked at
// the moment the device reports it, and the notices go out from there (see InputSystem.h).
//
// With InitialStateCheck, enabling looks at the controls as they are and reports what is already
// actuated (a key held while the map is enabled moves at once). Without it, the state at enabling
// is the baseline and only later changes are reported.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputActionTypes.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputValue.h"

namespace Velmora::Input {

class InputAction;
class InputActionMap;
class InputDevice;

struct InputCallbackContext {
    const InputAction* Action = nullptr;
    InputActionPhase Phase = InputActionPhase::Waiting;
    float4 Value{0.0f};

    // The value the notice reports, as the action's type (see InputValue.h).
    template <class T>
    T ReadValue() const;
};

class InputAction {
public:
    using Notice = Core::Event<const InputCallbackContext&>;

    InputAction(InputActionMap& map, std::string name, InputActionType type, InputValueType valueType,
                bool initialStateCheck);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    // "<map>/<action>".
    std::string FullName() const;
    InputActionType Type() const { return _type; }
    InputValueType ExpectedValueType() const { return _valueType; }
    bool InitialStateCheck() const { return _initialStateCheck; }
    InputActionMap& Map() const { return *_map; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    bool Enabled() const;

    InputActionPhase Phase() const { return _phase; }
    // The current value: the default (zeros) while waiting or disabled.
    template <class T>
    T ReadValue() const {
        return InputValue::As<T>(_value, _valueType, FullName());
    }
    // A Button action's actuation has reached the press point.
    bool IsPressed() const { return _type == InputActionType::Button && _phase == InputActionPhase::Performed; }

    Notice Started;
    Notice Performed;
    Notice Cancelled;

    // Building the set.
    void AddBinding(InputBinding binding) {
        _bindings.push_back(std::move(binding));
        _resolved = false;
        _sources.clear();
    }

private:
    friend class InputActionMap;

    struct ControlRef {
        const InputDevice* Device;
        int Id;
    };
    // One thing the action listens to: a control of a plain binding, or a whole composite.
    struct Source {
        const InputBinding* Binding = nullptr;
        std::vector<ControlRef> Controls;                  // plain binding: exactly one
        std::vector<std::vector<ControlRef>> PartControls;  // composite: one list per part
        float4 Last{0.0f};
    };
    struct Sample {
        float4 Value;
        float Magnitude;
    };

    void OnEnable();
    void OnDisable();
    // Looks at the controls and sends whatever changed; `enabling` for the first look after Enable.
    void Evaluate(bool enabling);
    bool ResolveIfStale();
    Sample Read(const Source& source) const;
    void PassThroughFrom(const Source& source, const float4& value);
    void PassThroughResolved();
    void Send(Notice& notice, InputActionPhase phase);

    InputActionMap* _map;
    std::string _name;
    InputActionType _type;
    InputValueType _valueType;
    bool _initialStateCheck;
    std::vector<InputBinding> _bindings;

    std::vector<Source> _sources;
    uint64_t _resolvedDevices = 0;
    uint64_t _resolvedFilter = 0;
    bool _resolved = false;
    InputActionPhase _phase = InputActionPhase::Waiting;
    float4 _value{0.0f};
    // A pass-through's value came from this binding (and, for a plain one, this control), so that
    // a new resolve can tell whether that control has gone.
    const InputBinding* _valueBinding = nullptr;
    ControlRef _valueControl{nullptr, -1};
};

template <class T>
T InputCallbackContext::ReadValue() const {
    return InputValue::As<T>(Value, Action->ExpectedValueType(), Action->FullName());
}

}  // namespace Velmora::Input
