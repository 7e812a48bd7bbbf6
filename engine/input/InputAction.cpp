/*
 * Turns the state of bound controls into Started, Performed and Cancelled notices. ResolveIfStale
 * expands the bindings into sources, Read samples a source, and Evaluate compares samples with
 * each source's Last to decide what to send. Value and Button actions follow the strongest source,
 * while PassThrough reports each changed source by itself. Handlers run inside Send and may
 * disable the action or change the devices, so phase and value are set before a notice and the
 * state is checked again where work goes on after it.
 */
#include "engine/input/InputAction.h"

#include <array>

#include "engine/input/ControlPath.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

namespace Velmora::Input {

namespace {

// The order is fixed: PartControls is indexed by it, and Read takes 0 and 1 as up and down, 2 and
// 3 as left and right.
constexpr std::array<std::string_view, 4> PartNames = {"up", "down", "left", "right"};

int PartIndex(std::string_view part) {
    for (size_t i = 0; i < PartNames.size(); ++i)
        if (PartNames[i] == part) return int(i);
    return -1;
}

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, InputValueType valueType,
                         bool initialStateCheck)
    : _map(&map), _name(std::move(name)), _type(type), _valueType(valueType), _initialStateCheck(initialStateCheck) {}

std::string InputAction::FullName() const { return _map->Name() + "/" + _name; }

bool InputAction::Enabled() const { return _map->Enabled(); }

// The map must already report itself enabled, since Evaluate returns at once otherwise. Clearing
// _resolved forces a fresh resolve, so controls are looked up again on every enable.
void InputAction::OnEnable() {
    _resolved = false;
    Evaluate(true);
}

// An action in progress ends with a Cancelled notice that carries zero; one that was Waiting ends
// silently.
void InputAction::OnDisable() {
    _resolved = false;
    _sources.clear();
    _valueBinding = nullptr;
    if (_phase == InputActionPhase::Waiting) return;
    _phase = InputActionPhase::Waiting;
    _value = float4(0.0f);
    Send(Cancelled, InputActionPhase::Cancelled);
}

// Rebuilds _sources when the action was just enabled, the device list changed or the asset's
// filter changed. Returns true if it did, which tells Evaluate that each Last is already a new
// reading and can no longer reveal a change.
bool InputAction::ResolveIfStale() {
    const InputActionAsset& asset = _map->Asset();
    const InputSystem& system = asset.System();
    if (_resolved && _resolvedDevices == system.DevicesVersion() && _resolvedFilter == asset.FilterVersion()) return false;

    std::vector<InputDevice*> devices = system.Devices();
    if (const auto& only = asset.Devices()) {
        std::erase_if(devices, [&](InputDevice* device) { return std::find(only->begin(), only->end(), device) == only->end(); });
    }
    auto controlsOf = [&](const std::string& path, std::vector<ControlRef>& out) {
        ControlPath parsed;
        std::string problem;
        if (!ControlPath::Parse(path, parsed, problem)) return;
        std::vector<int> ids;
        for (const InputDevice* device : devices) {
            if (!parsed.Matches(*device)) continue;
            ids.clear();
            device->FindControls(parsed.Control, ids);
            for (int id : ids) out.push_back({device, id});
        }
    };

    _sources.clear();
    const auto& mask = asset.BindingMask();
    for (const InputBinding& binding : _bindings) {
        if (mask && !binding.InAnyGroup(*mask)) continue;
        if (binding.IsComposite()) {
            Source source;
            // Sources point at the elements of _bindings, so these must stay in place until the
            // next resolve.
            source.Binding = &binding;
            source.PartControls.resize(PartNames.size());
            for (const InputBindingPart& part : binding.Parts) {
                const int index = PartIndex(part.Part);
                if (index >= 0) controlsOf(part.Path, source.PartControls[size_t(index)]);
            }
            // A composite is one source even if no part found a control; it then reads as zero. A
            // plain binding gives one source for each matching control and none without a match,
            // which is why Read can use Controls.front().
            _sources.push_back(std::move(source));
        } else {
            std::vector<ControlRef> controls;
            controlsOf(binding.Path, controls);
            for (const ControlRef& control : controls) {
                Source source;
                source.Binding = &binding;
                source.Controls.push_back(control);
                _sources.push_back(std::move(source));
            }
        }
    }
    for (Source& source : _sources) source.Last = Read(source).Value;
    _resolved = true;
    _resolvedDevices = system.DevicesVersion();
    _resolvedFilter = asset.FilterVersion();
    return true;
}

// For a composite, each part takes its strongest control, and opposite parts cancel. With up and
// right pressed, the vector is (1, 1), which DigitalNormalized turns into about (0.71, 0.71) with
// magnitude 1. Modes other than Analog first round every part to 0 or 1 at DefaultPressPoint.
InputAction::Sample InputAction::Read(const Source& source) const {
    if (!source.Binding->IsComposite()) {
        const float4 value = source.Controls.front().Device->ReadControl(source.Controls.front().Id);
        return {value, glm::length(value)};
    }
    std::array<float, 4> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        for (const ControlRef& control : source.PartControls[i])
            parts[i] = std::max(parts[i], control.Device->ReadControl(control.Id).x);
        if (source.Binding->Mode != CompositeMode::Analog) parts[i] = parts[i] >= DefaultPressPoint ? 1.0f : 0.0f;
    }
    float2 vector(parts[3] - parts[2], parts[0] - parts[1]);
    const float length = glm::length(vector);
    if (source.Binding->Mode == CompositeMode::DigitalNormalized && length > 0.0f) vector /= length;
    return {float4(vector, 0.0f, 0.0f), glm::length(vector)};
}

void InputAction::Send(Notice& notice, InputActionPhase phase) {
    // The context takes _value as it is now, so callers set it first.
    const InputCallbackContext context{this, phase, _value};
    notice.Invoke(context);
}

void InputAction::PassThroughFrom(const Source& source, const float4& value) {
    _value = value;
    _valueBinding = source.Binding;
    // A composite has no single control to remember, so PassThroughResolved finds it again by its
    // binding alone.
    _valueControl = source.Binding->IsComposite() ? ControlRef{nullptr, -1} : source.Controls.front();
    _phase = InputActionPhase::Performed;
    Send(Performed, InputActionPhase::Performed);
}

// Runs after a new resolve while enabled. It looks for the source that gave the current value,
// sends only if that source now reads differently, and cancels if it is gone.
void InputAction::PassThroughResolved() {
    if (_phase == InputActionPhase::Waiting) return;
    for (const Source& source : _sources) {
        if (source.Binding != _valueBinding) continue;
        if (!source.Binding->IsComposite() &&
            (source.Controls.front().Device != _valueControl.Device || source.Controls.front().Id != _valueControl.Id))
            continue;
        // Still bound: a part that left with its device changes the value like any change.
        if (source.Last != _value) PassThroughFrom(source, source.Last);
        return;
    }
    // The control that gave the value has gone (its device left, or the filter dropped it); one
    // that had come back to rest leaves nothing to end.
    if (_value == float4(0.0f)) return;
    _phase = InputActionPhase::Waiting;
    _value = float4(0.0f);
    _valueBinding = nullptr;
    Send(Cancelled, InputActionPhase::Cancelled);
}

// Called with enabling set from OnEnable, where _initialStateCheck decides whether controls that
// are already held count.
void InputAction::Evaluate(bool enabling) {
    if (!Enabled()) return;
    const bool resolved = ResolveIfStale();

    if (_type == InputActionType::PassThrough) {
        if (resolved) {
            if (!enabling) {
                PassThroughResolved();
                return;
            }
            if (!_initialStateCheck) return;
            // The state as it is: the strongest actuated control, once.
            const Source* strongest = nullptr;
            float magnitude = 0.0f;
            for (const Source& source : _sources) {
                const Sample sample = Read(source);
                if (sample.Magnitude > magnitude) {
                    magnitude = sample.Magnitude;
                    strongest = &source;
                }
            }
            if (!strongest) return;
            // Last was filled by the resolve just above, so it is the current reading.
            PassThroughFrom(*strongest, strongest->Last);
            return;
        }
        const InputActionAsset& asset = _map->Asset();
        for (size_t i = 0; i < _sources.size(); ++i) {
            const float4 now = Read(_sources[i]).Value;
            // A control going back to zero is a change too, and is sent as Performed with a zero
            // value.
            if (now == _sources[i].Last) continue;
            _sources[i].Last = now;
            PassThroughFrom(_sources[i], now);
            // A handler that removed a device has left the remaining sources pointing at it; the
            // next round resolves them again.
            if (!Enabled() || _resolvedDevices != asset.System().DevicesVersion() || _resolvedFilter != asset.FilterVersion())
                return;
        }
        return;
    }

    // A new resolve counts as a change because it has overwritten every Last; a source that
    // vanished would otherwise go unnoticed and leave the action in progress.
    bool changed = resolved;
    Sample best{float4(0.0f), 0.0f};
    for (Source& source : _sources) {
        const Sample now = Read(source);
        if (now.Value != source.Last) {
            source.Last = now.Value;
            changed = true;
        }
        // The strict comparison lets the earlier source win a tie, and leaves best at zero when
        // nothing is actuated.
        if (now.Magnitude > best.Magnitude) best = now;
    }
    if (!changed) return;
    // Last is up to date by now, so a control held during enabling stays silent until some source
    // changes.
    if (enabling && !_initialStateCheck) return;

    if (_type == InputActionType::Value) {
        if (best.Magnitude > 0.0f) {
            if (_phase == InputActionPhase::Waiting) {
                _phase = InputActionPhase::Started;
                _value = best.Value;
                Send(Started, InputActionPhase::Started);
                // A handler that disabled the action has already caused its Cancelled notice;
                // going on would perform a disabled action.
                if (!Enabled()) return;
            }
            // The first actuation sends Started and Performed together; later ones send Performed
            // only for a new value. Holding W gives both with (0, 1), adding D in a normalized
            // composite performs about (0.71, 0.71), and letting go of both at once cancels.
            if (_phase == InputActionPhase::Started || best.Value != _value) {
                _phase = InputActionPhase::Performed;
                _value = best.Value;
                Send(Performed, InputActionPhase::Performed);
            }
        } else if (_phase != InputActionPhase::Waiting) {
            _phase = InputActionPhase::Waiting;
            _value = float4(0.0f);
            Send(Cancelled, InputActionPhase::Cancelled);
        }
        return;
    }

    // Button.
    const float actuation = best.Magnitude;
    // Returns whether the action is still enabled after the handlers ran, so the caller knows if
    // it may go on.
    auto release = [&] {
        _phase = InputActionPhase::Waiting;
        _value = float4(0.0f);
        Send(Cancelled, InputActionPhase::Cancelled);
        return Enabled();
    };
    if (_phase == InputActionPhase::Performed) {
        if (actuation >= DefaultPressPoint) {
            // While the button stays pressed, the value follows the actuation without a notice.
            _value = float4(actuation, 0.0f, 0.0f, 0.0f);
            return;
        }
        // Falling below the press point ends the press even if the control is not at rest. A
        // reading still above zero then passes through the next step, so Cancelled is followed at
        // once by Started, and the button can perform again when it rises.
        if (!release()) return;
    }
    if (_phase == InputActionPhase::Waiting) {
        if (actuation <= 0.0f) return;
        _phase = InputActionPhase::Started;
        _value = float4(actuation, 0.0f, 0.0f, 0.0f);
        Send(Started, InputActionPhase::Started);
        if (!Enabled()) return;
    }
    // A jump from 0 to 1 sends Started and Performed in one call. A light touch that returns to
    // zero before the press point sends Cancelled without Performed.
    if (_phase == InputActionPhase::Started) {
        _value = float4(actuation, 0.0f, 0.0f, 0.0f);
        if (actuation >= DefaultPressPoint) {
            _phase = InputActionPhase::Performed;
            Send(Performed, InputActionPhase::Performed);
        } else if (actuation <= 0.0f) {
            release();
        }
    }
}

}  // namespace Velmora::Input
