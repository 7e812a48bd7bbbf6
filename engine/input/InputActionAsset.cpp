/*
 * Turns the JSON text of an input set into an InputActionAsset, then serves look-ups, enabling and
 * filtering on the finished set. Load and Parse both hand a parsed document to Read, which walks
 * it once: control schemes first, then each map with its actions ahead of its bindings, because
 * later entries refer to names gathered from earlier ones. AssetReader fetches and type-checks the
 * members and throws at the first problem, so the half-built asset is freed by its unique_ptr and
 * no caller receives it. Afterwards a change of mask or device list bumps a version and has the
 * InputSystem look again.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/input/ControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/AssetError.h"
#include "engine/scene/Assets.h"
#include "engine/scene/JsonReader.h"

namespace Velmora::Input {

namespace {

using nlohmann::json;

// Words for the "expected ..., got ..." messages, with the article included so that they drop
// straight into the sentence.
std::string KindOf(const json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    return "null";
}

// Typed access to JSON members: a getter returns a value of the expected kind or throws. The
// `entry` strings serve only the error text, and "" stands for the document root. Run Object on a
// value before the other calls, since on an array it.key() in OnlyMembers would throw nlohmann's
// own exception instead of an AssetError.
class AssetReader {
public:
    explicit AssetReader(std::string label) : _label(std::move(label)) {}

    // The callers count on this not returning: Read dereferences *type, *valueType, *mode and
    // target right after a failed check would have ended here.
    [[noreturn]] void Fail(const std::string& entry, const std::string& problem) const {
        throw Scenes::AssetError(Scenes::AssetLocation{.File = _label, .Field = entry}, problem);
    }

    const json& Object(const json& value, const std::string& entry) const {
        if (!value.is_object()) Fail(entry, "expected an object, got " + KindOf(value));
        return value;
    }

    // Catches misspelt optional members, which would otherwise be ignored and quietly replaced by
    // their fallback: "initialStatecheck" would leave the flag false.
    void OnlyMembers(const json& object, const std::string& entry, std::initializer_list<std::string_view> allowed) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end()) continue;
            std::string list;
            for (std::string_view name : allowed) list += (list.empty() ? "" : ", ") + std::string(name);
            Fail(Join(entry, it.key()), "unknown member (expected one of " + list + ")");
        }
    }

    // Null means the key is absent. A member written as JSON null is still present, so the typed
    // getters refuse it with "got null" rather than using the fallback.
    const json* Member(const json& object, std::string_view key) const {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    // An optional member that is absent gives "", the same as one written as "", so a caller that
    // must tell the two apart asks Member. `allowEmpty` is tested only on a member that is
    // present.
    std::string String(const json& object, std::string_view key, const std::string& entry, bool required,
                       bool allowEmpty = true) const {
        const json* value = Member(object, key);
        if (!value) {
            if (required) Fail(Join(entry, key), "missing");
            return {};
        }
        if (!value->is_string()) Fail(Join(entry, key), "expected a string, got " + KindOf(*value));
        std::string text = value->get<std::string>();
        if (!allowEmpty && text.empty()) Fail(Join(entry, key), "must not be empty");
        return text;
    }

    bool Bool(const json& object, std::string_view key, const std::string& entry, bool fallback) const {
        const json* value = Member(object, key);
        if (!value) return fallback;
        if (!value->is_boolean()) Fail(Join(entry, key), "expected a boolean, got " + KindOf(*value));
        return value->get<bool>();
    }

    const json& Array(const json& object, std::string_view key, const std::string& entry, bool required) const {
        // Static because a reference to it is returned and has to outlive the call; callers can
        // then loop over an absent optional array without a special case.
        static const json empty = json::array();
        const json* value = Member(object, key);
        if (!value) {
            if (required) Fail(Join(entry, key), "missing");
            return empty;
        }
        if (!value->is_array()) Fail(Join(entry, key), "expected an array, got " + KindOf(*value));
        return *value;
    }

    // Builds the dotted path of an entry without a leading dot at the root: "" and "maps" give
    // "maps".
    static std::string Join(const std::string& entry, std::string_view key) {
        return entry.empty() ? std::string(key) : entry + "." + std::string(key);
    }
    // The index is used until the entry's name is known: "maps[Player]", "actions", 0 gives
    // "maps[Player].actions[0]", and with the name "Move" it gives "maps[Player].actions[Move]".
    static std::string Item(const std::string& entry, std::string_view key, size_t index, const std::string& name = {}) {
        return Join(entry, key) + "[" + (name.empty() ? std::to_string(index) : name) + "]";
    }

    // Checks a path names a known device and, for the devices this engine has, a control of it.
    void CheckPath(const std::string& path, const std::string& entry, bool deviceOnly = false) const {
        ControlPath parsed;
        std::string problem;
        if (!ControlPath::Parse(path, parsed, problem)) Fail(entry, problem);
        // Scheme requirements ask for a whole device, so "<Gamepad>" passes and
        // "<Gamepad>/leftStick" is refused. Bindings take the other way and must name a control.
        if (deviceOnly) {
            if (!parsed.Control.empty()) Fail(entry, "expected a device ('<Keyboard>'), got the control path '" + path + "'");
            return;
        }
        if (parsed.Control.empty()) Fail(entry, "control path '" + path + "' names a device but no control");
        std::vector<int> ids;
        if (parsed.Layout) {
            if (!ResolveControls(*parsed.Layout, parsed.Control, ids))
                Fail(entry, fmt::format("'{}' is no control of {}", parsed.Control, LayoutName(*parsed.Layout)));
            return;
        }
        // Without a specific layout the control has to exist on at least one device. The loop
        // relies on the DeviceLayout values running from 0 up to Gamepad without gaps; a layout
        // added after Gamepad would not be tried.
        bool any = false;
        for (int layout = 0; layout <= int(DeviceLayout::Gamepad); ++layout)
            any = ResolveControls(DeviceLayout(layout), parsed.Control, ids) || any;
        if (!any) Fail(entry, fmt::format("'{}' is no control of any device", parsed.Control));
    }

private:
    std::string _label;
};

// The scope of uniqueness is the set passed in: scheme and map names are compared across the
// document, action names within one map. The comparison is exact, so "Move" and "move" are two
// names.
template <class Names>
void CheckUnique(const AssetReader& reader, Names& seen, const std::string& name, const std::string& entry, const char* what) {
    if (!seen.insert(name).second) reader.Fail(entry, std::string("a second ") + what + " named '" + name + "'");
}

// Declared ahead because Load and Parse call it before its body appears.
std::unique_ptr<InputActionAsset> Read(const json& document, const std::string& label, InputSystem& system);

}  // namespace

// A map that is still enabled unregisters itself as it is destroyed, reaching the InputSystem
// through this asset, so the system has to outlive the asset.
InputActionAsset::~InputActionAsset() = default;

// The same label goes to the JSON reader and to Read, so a syntax error and a bad entry both name
// the file in the same way.
std::unique_ptr<InputActionAsset> InputActionAsset::Load(const std::string& path, InputSystem& system) {
    const std::filesystem::path file = Scenes::Assets::Resolve("Input", path);
    const std::string label = Scenes::Assets::Label("Input", path);
    return Read(Scenes::JsonReader::ReadFile(file, label), label, system);
}

std::unique_ptr<InputActionAsset> InputActionAsset::Parse(std::string_view text, const std::string& label,
                                                          InputSystem& system) {
    return Read(Scenes::JsonReader::Parse(text, label), label, system);
}

namespace {

std::unique_ptr<InputActionAsset> Read(const json& document, const std::string& label, InputSystem& system) {
    const AssetReader reader(label);
    reader.Object(document, "");
    reader.OnlyMembers(document, "", {"name", "maps", "controlSchemes"});
    auto asset = std::make_unique<InputActionAsset>(system, reader.String(document, "name", "", true, false));

    // Schemes first: bindings name their groups.
    std::set<std::string> schemeNames, groups;
    const json& schemes = reader.Array(document, "controlSchemes", "", false);
    for (size_t i = 0; i < schemes.size(); ++i) {
        const std::string at = AssetReader::Item("", "controlSchemes", i);
        const json& entry = reader.Object(schemes[i], at);
        reader.OnlyMembers(entry, at, {"name", "bindingGroup", "devices"});
        InputControlScheme scheme;
        scheme.Name = reader.String(entry, "name", at, true, false);
        // From here on errors name the scheme rather than its index: "controlSchemes[0]" becomes
        // "controlSchemes[Gamepad]".
        const std::string named = AssetReader::Item("", "controlSchemes", i, scheme.Name);
        CheckUnique(reader, schemeNames, scheme.Name, named, "control scheme");
        scheme.BindingGroup = reader.String(entry, "bindingGroup", named, true, false);
        // ';' separates groups in a binding's "groups" text, so checkGroups could never match a
        // group that contains one.
        if (scheme.BindingGroup.find(';') != std::string::npos)
            reader.Fail(AssetReader::Join(named, "bindingGroup"), "a binding group cannot contain ';'");
        // Group names are not checked for repeats: two schemes may share one binding group.
        groups.insert(scheme.BindingGroup);
        const json& devices = reader.Array(entry, "devices", named, false);
        for (size_t d = 0; d < devices.size(); ++d) {
            const std::string deviceAt = AssetReader::Item(named, "devices", d);
            const json& device = reader.Object(devices[d], deviceAt);
            reader.OnlyMembers(device, deviceAt, {"path", "optional"});
            InputControlScheme::DeviceRequirement requirement;
            requirement.ControlPath = reader.String(device, "path", deviceAt, true, false);
            reader.CheckPath(requirement.ControlPath, AssetReader::Join(deviceAt, "path"), true);
            requirement.IsOptional = reader.Bool(device, "optional", deviceAt, false);
            scheme.Devices.push_back(std::move(requirement));
        }
        asset->AddControlScheme(std::move(scheme));
    }

    // Checks each ';'-separated piece against the groups of the schemes. For
    // "Gamepad;Keyboard&Mouse" the first ';' is at 7, so "Gamepad" is checked, 8 characters are
    // dropped, and the rest is checked as the last piece. Empty text and empty pieces pass, while
    // blanks are not trimmed and count as part of the name.
    auto checkGroups = [&](const std::string& text, const std::string& at) {
        std::string_view rest = text;
        while (!rest.empty()) {
            const size_t end = rest.find(';');
            const std::string group(rest.substr(0, end));
            if (!group.empty() && !groups.contains(group))
                reader.Fail(at, "binding group '" + group + "' belongs to no control scheme");
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    };

    std::set<std::string> mapNames;
    const json& maps = reader.Array(document, "maps", "", true);
    for (size_t m = 0; m < maps.size(); ++m) {
        const std::string at = AssetReader::Item("", "maps", m);
        const json& entry = reader.Object(maps[m], at);
        reader.OnlyMembers(entry, at, {"name", "actions", "bindings"});
        const std::string name = reader.String(entry, "name", at, true, false);
        const std::string mapAt = AssetReader::Item("", "maps", m, name);
        CheckUnique(reader, mapNames, name, mapAt, "map");
        InputActionMap& map = asset->AddMap(name);

        // A fresh set for each map, so "Player" and "UI" may both have an action of the same name.
        std::set<std::string> actionNames;
        const json& actions = reader.Array(entry, "actions", mapAt, true);
        for (size_t a = 0; a < actions.size(); ++a) {
            const std::string actionAt = AssetReader::Item(mapAt, "actions", a);
            const json& action = reader.Object(actions[a], actionAt);
            reader.OnlyMembers(action, actionAt, {"name", "type", "valueType", "initialStateCheck"});
            const std::string actionName = reader.String(action, "name", actionAt, true, false);
            const std::string namedAt = AssetReader::Item(mapAt, "actions", a, actionName);
            CheckUnique(reader, actionNames, actionName, namedAt, "action");
            const std::string typeName = reader.String(action, "type", namedAt, true);
            const auto type = ActionTypeFromName(typeName);
            if (!type) reader.Fail(AssetReader::Join(namedAt, "type"), "unknown action type '" + typeName + "' (Value, Button, PassThrough)");
            const std::string valueName = reader.String(action, "valueType", namedAt, true);
            const auto valueType = ValueTypeFromName(valueName);
            if (!valueType)
                reader.Fail(AssetReader::Join(namedAt, "valueType"),
                            "unknown value type '" + valueName + "' (Button, Vector2, Vector3, Quaternion)");
            map.AddAction(actionName, *type, *valueType, reader.Bool(action, "initialStateCheck", namedAt, false));
        }

        // Bindings come after the map's actions because FindAction must already know the target.
        // The array is optional, and its entries keep their index in errors since a binding's name
        // is optional too.
        const json& bindings = reader.Array(entry, "bindings", mapAt, false);
        for (size_t b = 0; b < bindings.size(); ++b) {
            const std::string bindingAt = AssetReader::Item(mapAt, "bindings", b);
            const json& item = reader.Object(bindings[b], bindingAt);
            reader.OnlyMembers(item, bindingAt, {"action", "name", "path", "composite", "mode", "parts", "groups"});
            InputBinding binding;
            binding.Action = reader.String(item, "action", bindingAt, true, false);
            InputAction* target = map.FindAction(binding.Action);
            if (!target) reader.Fail(AssetReader::Join(bindingAt, "action"), "map '" + name + "' has no action '" + binding.Action + "'");
            binding.Name = reader.String(item, "name", bindingAt, false);
            binding.Groups = reader.String(item, "groups", bindingAt, false);
            checkGroups(binding.Groups, AssetReader::Join(bindingAt, "groups"));
            binding.Composite = reader.String(item, "composite", bindingAt, false);
            // Presence is what counts, not content: even an empty "path" on a composite is refused
            // below instead of being ignored.
            const bool hasPath = reader.Member(item, "path") != nullptr;
            if (binding.IsComposite()) {
                if (binding.Composite != "2DVector")
                    reader.Fail(AssetReader::Join(bindingAt, "composite"), "unknown composite '" + binding.Composite + "' (2DVector)");
                if (hasPath) reader.Fail(AssetReader::Join(bindingAt, "path"), "a composite takes its paths from its parts");
                const std::string modeName = reader.String(item, "mode", bindingAt, false);
                // An absent or empty mode leaves binding.Mode as InputBinding initialises it.
                if (!modeName.empty()) {
                    const auto mode = CompositeModeFromName(modeName);
                    if (!mode)
                        reader.Fail(AssetReader::Join(bindingAt, "mode"),
                                    "unknown composite mode '" + modeName + "' (DigitalNormalized, Digital, Analog)");
                    binding.Mode = *mode;
                }
                const json& parts = reader.Array(item, "parts", bindingAt, true);
                if (parts.empty()) reader.Fail(AssetReader::Join(bindingAt, "parts"), "a composite needs parts");
                // One part is enough, and a direction may appear more than once, for example "up"
                // on two different keys; each entry is kept in file order.
                for (size_t p = 0; p < parts.size(); ++p) {
                    const std::string partAt = AssetReader::Item(bindingAt, "parts", p);
                    const json& part = reader.Object(parts[p], partAt);
                    reader.OnlyMembers(part, partAt, {"part", "path"});
                    InputBindingPart bound;
                    bound.Part = reader.String(part, "part", partAt, true);
                    if (bound.Part != "up" && bound.Part != "down" && bound.Part != "left" && bound.Part != "right")
                        reader.Fail(AssetReader::Join(partAt, "part"), "unknown part '" + bound.Part + "' (up, down, left, right)");
                    bound.Path = reader.String(part, "path", partAt, true, false);
                    reader.CheckPath(bound.Path, AssetReader::Join(partAt, "path"));
                    binding.Parts.push_back(std::move(bound));
                }
            } else {
                // Members that only a composite uses are refused here, since a plain binding would
                // otherwise drop them without a word.
                if (reader.Member(item, "parts")) reader.Fail(AssetReader::Join(bindingAt, "parts"), "only a composite has parts");
                if (reader.Member(item, "mode")) reader.Fail(AssetReader::Join(bindingAt, "mode"), "only a composite has a mode");
                binding.Path = reader.String(item, "path", bindingAt, true, false);
                reader.CheckPath(binding.Path, AssetReader::Join(bindingAt, "path"));
            }
            // Attached only once every check has passed; the binding is moved from and must not be
            // used after this.
            target->AddBinding(std::move(binding));
        }
    }
    return asset;
}

}  // namespace

// Null when no map has the name. The asset keeps ownership of the map it returns.
InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : _maps)
        if (map->Name() == name) return map.get();
    return nullptr;
}

InputActionMap& InputActionAsset::GetActionMap(std::string_view name) const {
    if (InputActionMap* map = FindActionMap(name)) return *map;
    throw std::out_of_range("input action set '" + _name + "' has no map '" + std::string(name) + "'");
}

// Splits at the first '/': in "Player/Move" it is at 6, giving the map "Player" and the action
// "Move". An unknown map gives null and does not fall back to the other maps. A bare name returns
// the first match in map order, so an action name used by several maps needs the full form.
InputAction* InputActionAsset::FindAction(std::string_view name) const {
    const size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(name.substr(0, slash));
        return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : _maps)
        if (InputAction* action = map->FindAction(name)) return action;
    return nullptr;
}

// The pointer leads into the _schemes vector, so a later AddControlScheme may leave it dangling.
const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
    for (const InputControlScheme& scheme : _schemes)
        if (scheme.Name == name) return &scheme;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : _maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) map->Disable();
}

// all_of is true for an empty range, hence the separate test: a set without maps does not count as
// enabled. False can also mean that only some of the maps are enabled.
bool InputActionAsset::Enabled() const {
    return !_maps.empty() && std::all_of(_maps.begin(), _maps.end(), [](const auto& map) { return map->Enabled(); });
}

// The mask and the version are both in place before Reevaluate runs, so whatever it looks at sees
// the new filter. Actions remember the filter version they resolved their controls with, so a
// change that skipped the bump could leave them on old sources.
void InputActionAsset::SetBindingMask(std::optional<std::string> groups) {
    _bindingMask = std::move(groups);
    ++_filterVersion;
    _system->Reevaluate();
}

// Follows the same order as SetBindingMask. The list holds plain pointers that the asset does not
// own; nullopt removes the restriction, whereas an empty list is still a list.
void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    _devices = std::move(devices);
    ++_filterVersion;
    _system->Reevaluate();
}

// Each map is a separate heap object, so the returned reference stays valid while _maps grows.
// Repeated names are not checked here; Read does that before calling.
InputActionMap& InputActionAsset::AddMap(std::string name) {
    _maps.push_back(std::make_unique<InputActionMap>(*this, std::move(name)));
    return *_maps.back();
}

}  // namespace Velmora::Input
