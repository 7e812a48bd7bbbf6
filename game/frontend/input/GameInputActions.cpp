/*
 * Loads the game's input action asset and binds its maps and actions to callback interfaces. The
 * constructor looks up what the game needs and throws when something is missing, so later calls
 * use the action pointers without testing them. Each action group keeps a list of its listeners,
 * and one Subscribe per group both adds and removes their handlers. Control schemes are looked up
 * by name on first request and remembered by index.
 */
#include "game/frontend/input/GameInputActions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/AssetError.h"
#include "engine/scene/Assets.h"

namespace Velmora::Inputs {

namespace {

using Input::InputAction;
using Input::InputCallbackContext;
using Handler = Core::Delegate<void(const InputCallbackContext&)>;

// Serves the constructor without arguments: with no current input system it throws before the
// asset is loaded.
Input::InputSystem& CurrentSystem() {
    Input::InputSystem* system = Input::InputSystem::Current();
    if (!system) throw Core::InvalidOperationException("the game's input actions need an input system; create one first");
    return *system;
}

// Reports a problem as an asset error that carries the asset's label and the field at fault, such
// as maps[Player].actions[Move].
[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw Scenes::AssetError(
        Scenes::AssetLocation{.File = Scenes::Assets::Label("Input", GameInputActions::AssetPath), .Field = field}, problem);
}

[[noreturn]] void Missing(const std::string& field, const char* what) {
    Fail(field, std::string("missing; the game reads this ") + what);
}

// Not null on return, since a missing map throws.
Input::InputActionMap* NeedMap(const Input::InputActionAsset& asset, const char* map) {
    Input::InputActionMap* found = asset.FindActionMap(map);
    if (!found) Missing(std::string("maps[") + map + "]", "map");
    return found;
}

// Looks the action up by its path, "Player/Move" for instance, and throws when it is absent, so
// the result needs no test.
InputAction* Need(const Input::InputActionAsset& asset, const char* map, const char* action) {
    InputAction* found = asset.FindAction(std::string(map) + "/" + action);
    if (!found) Missing(std::string("maps[") + map + "].actions[" + action + "]", "action");
    return found;
}

// Puts one handler on the three notices of an action, so a listener's method is called when the
// action starts, performs and is cancelled. Adding and removing go through the same three, which
// keeps them paired.
void Change(InputAction& action, const Handler& handler, bool add) {
    for (InputAction::Notice* notice : {&action.Started, &action.Performed, &action.Cancelled}) {
        if (add) notice->Add(handler);
        else notice->Remove(handler);
    }
}

}  // namespace

GameInputActions::GameInputActions() : GameInputActions(CurrentSystem()) {}

// The asset is loaded in the initializer because the lookups below search it. An exception from
// any of them leaves no half-bound object behind.
GameInputActions::GameInputActions(Input::InputSystem& system)
    : _asset(Input::InputActionAsset::Load(AssetPath, system)) {
    const Input::InputActionAsset& asset = *_asset;
    // The map is checked before its actions, so an absent map is reported as maps[Player] and not
    // as its first missing action.
    _player._map = NeedMap(asset, "Player");
    _player._move = Need(asset, "Player", "Move");
    // Move's type is checked at load, so a wrongly typed asset is refused here with the type it
    // has, before any callback reads a value.
    if (_player._move->ExpectedValueType() != Input::InputValueType::Vector2)
        Fail("maps[Player].actions[Move].valueType",
             "is " + std::string(Input::ValueTypeName(_player._move->ExpectedValueType())) + "; the game reads Move as a Vector2");
    _ui._map = NeedMap(asset, "UI");
    _ui._navigate = Need(asset, "UI", "Navigate");
    _ui._submit = Need(asset, "UI", "Submit");
    _ui._cancel = Need(asset, "UI", "Cancel");
    _ui._point = Need(asset, "UI", "Point");
    _ui._click = Need(asset, "UI", "Click");
    _ui._rightClick = Need(asset, "UI", "RightClick");
    _ui._middleClick = Need(asset, "UI", "MiddleClick");
    _ui._scrollWheel = Need(asset, "UI", "ScrollWheel");
    _ui._trackedDevicePosition = Need(asset, "UI", "TrackedDevicePosition");
    _ui._trackedDeviceOrientation = Need(asset, "UI", "TrackedDeviceOrientation");
}

GameInputActions::~GameInputActions() = default;

// The single place that pairs the Player map's action with its method, used for both adding and
// removing.
void GameInputActions::PlayerActions::Subscribe(IPlayerActions* instance, bool add) {
    Change(*_move, Handler::From<&IPlayerActions::OnMove>(instance), add);
}

void GameInputActions::PlayerActions::AddCallbacks(IPlayerActions* instance) {
    // Null and an instance already listed are ignored; adding a listener twice therefore still
    // calls it once per notice.
    if (!instance || std::find(_callbacks.begin(), _callbacks.end(), instance) != _callbacks.end()) return;
    _callbacks.push_back(instance);
    Subscribe(instance, true);
}

// An instance that is not listed is left alone, and so is null, which AddCallbacks never lists. A
// listener must be removed before it is destroyed, because the list and the handlers hold a plain
// pointer to it.
void GameInputActions::PlayerActions::RemoveCallbacks(IPlayerActions* instance) {
    const auto it = std::find(_callbacks.begin(), _callbacks.end(), instance);
    if (it == _callbacks.end()) return;
    _callbacks.erase(it);
    Subscribe(instance, false);
}

// Makes the instance the only listener. The loop ends because the last listed pointer is always
// found and erased; null just clears the list, and an instance already listed is removed and added
// again.
void GameInputActions::PlayerActions::SetCallbacks(IPlayerActions* instance) {
    while (!_callbacks.empty()) RemoveCallbacks(_callbacks.back());
    AddCallbacks(instance);
}

// Pairs the UI actions with their methods for both directions. A new action needs a line here and
// a lookup in the constructor; the pointer must be set before the first Subscribe, which
// dereferences it.
void GameInputActions::UIActions::Subscribe(IUIActions* instance, bool add) {
    Change(*_navigate, Handler::From<&IUIActions::OnNavigate>(instance), add);
    Change(*_submit, Handler::From<&IUIActions::OnSubmit>(instance), add);
    Change(*_cancel, Handler::From<&IUIActions::OnCancel>(instance), add);
    Change(*_point, Handler::From<&IUIActions::OnPoint>(instance), add);
    Change(*_click, Handler::From<&IUIActions::OnClick>(instance), add);
    Change(*_rightClick, Handler::From<&IUIActions::OnRightClick>(instance), add);
    Change(*_middleClick, Handler::From<&IUIActions::OnMiddleClick>(instance), add);
    Change(*_scrollWheel, Handler::From<&IUIActions::OnScrollWheel>(instance), add);
    Change(*_trackedDevicePosition, Handler::From<&IUIActions::OnTrackedDevicePosition>(instance), add);
    Change(*_trackedDeviceOrientation, Handler::From<&IUIActions::OnTrackedDeviceOrientation>(instance), add);
}

// Follows the Player group's rules on a list of its own, so an object listening to both groups is
// added to each separately.
void GameInputActions::UIActions::AddCallbacks(IUIActions* instance) {
    if (!instance || std::find(_callbacks.begin(), _callbacks.end(), instance) != _callbacks.end()) return;
    _callbacks.push_back(instance);
    Subscribe(instance, true);
}

// Matches by pointer; an unlisted instance changes nothing, and a listed one loses its handlers on
// the ten UI actions together.
void GameInputActions::UIActions::RemoveCallbacks(IUIActions* instance) {
    const auto it = std::find(_callbacks.begin(), _callbacks.end(), instance);
    if (it == _callbacks.end()) return;
    _callbacks.erase(it);
    Subscribe(instance, false);
}

// Drops the UI listeners one by one before adding the new one; Player listeners are not affected.
void GameInputActions::UIActions::SetCallbacks(IUIActions* instance) {
    while (!_callbacks.empty()) RemoveCallbacks(_callbacks.back());
    AddCallbacks(instance);
}

// Finds a scheme by its exact name, including case, and keeps its position in the caller's index.
// A failed search throws std::out_of_range and leaves the index empty, so the next request
// searches again.
const Input::InputControlScheme& GameInputActions::Scheme(std::optional<size_t>& index, const char* name) {
    if (!index) {
        const auto& schemes = _asset->ControlSchemes();
        const auto it = std::find_if(schemes.begin(), schemes.end(), [&](const auto& s) { return s.Name == name; });
        if (it == schemes.end())
            throw std::out_of_range("input action set '" + _asset->Name() + "' has no control scheme '" + name + "'");
        // The distance from the start of the list: a scheme found third is kept as 2. It stays
        // right only while the asset's schemes keep their order.
        index = size_t(it - schemes.begin());
    }
    return _asset->ControlSchemes()[*index];
}

// Each accessor pairs a name with an index member of its own; sharing one would return whichever
// scheme was asked for first. An absent scheme is noticed on this call, not at construction.
const Input::InputControlScheme& GameInputActions::KeyboardMouseScheme() { return Scheme(_keyboardMouseScheme, "Keyboard&Mouse"); }
const Input::InputControlScheme& GameInputActions::GamepadScheme() { return Scheme(_gamepadScheme, "Gamepad"); }
const Input::InputControlScheme& GameInputActions::TouchScheme() { return Scheme(_touchScheme, "Touch"); }
const Input::InputControlScheme& GameInputActions::JoystickScheme() { return Scheme(_joystickScheme, "Joystick"); }
const Input::InputControlScheme& GameInputActions::XRScheme() { return Scheme(_xrScheme, "XR"); }

}  // namespace Velmora::Inputs
