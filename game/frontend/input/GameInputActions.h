// The game's input actions, read from Input/GameInputActions.json: the "Player" map (Move) and the
// "UI" map (Navigate, Submit, Cancel, Point, Click, RightClick, MiddleClick, ScrollWheel,
// TrackedDevicePosition, TrackedDeviceOrientation), and the control schemes Keyboard&Mouse,
// Gamepad, Touch, Joystick and XR. Bindings to devices this game has no driver for (the XR
// controller, the pen, joysticks) are kept as they are and never actuate.
//
//   Inputs::GameInputActions actions;              // on Input::InputSystem::Current()
//   actions.Player().Move().Performed.Add(...);
//   actions.Player().AddCallbacks(this);           // an IPlayerActions
//   actions.Enable();
//
// The set is made disabled. Callback receivers must be removed (or outlive the set).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"

namespace Velmora::Input {
class InputSystem;
}

namespace Velmora::Inputs {

class GameInputActions {
public:
    static constexpr const char* AssetPath = "GameInputActions";

    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const Input::InputCallbackContext& context) = 0;
    };

    class IUIActions {
    public:
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const Input::InputCallbackContext& context) = 0;
        virtual void OnSubmit(const Input::InputCallbackContext& context) = 0;
        virtual void OnCancel(const Input::InputCallbackContext& context) = 0;
        virtual void OnPoint(const Input::InputCallbackContext& context) = 0;
        virtual void OnClick(const Input::InputCallbackContext& context) = 0;
        virtual void OnRightClick(const Input::InputCallbackContext& context) = 0;
        virtual void OnMiddleClick(const Input::InputCallbackContext& context) = 0;
        virtual void OnScrollWheel(const Input::InputCallbackContext& context) = 0;
        virtual void OnTrackedDevicePosition(const Input::InputCallbackContext& context) = 0;
        virtual void OnTrackedDeviceOrientation(const Input::InputCallbackContext& context) = 0;
    };

    class PlayerActions {
    public:
        Input::InputAction& Move() const { return *_move; }
        Input::InputActionMap& Get() const { return *_map; }
        void Enable() { _map->Enable(); }
        void Disable() { _map->Disable(); }
        bool Enabled() const { return _map->Enabled(); }
        // Adding a receiver twice, or a null one, does nothing.
        void AddCallbacks(IPlayerActions* instance);
        void RemoveCallbacks(IPlayerActions* instance);
        // Removes every receiver, then adds this one (none for null).
        void SetCallbacks(IPlayerActions* instance);

    private:
        friend class GameInputActions;
        void Subscribe(IPlayerActions* instance, bool add);

        Input::InputActionMap* _map = nullptr;
        Input::InputAction* _move = nullptr;
        std::vector<IPlayerActions*> _callbacks;
    };

    class UIActions {
    public:
        Input::InputAction& Navigate() const { return *_navigate; }
        Input::InputAction& Submit() const { return *_submit; }
        Input::InputAction& Cancel() const { return *_cancel; }
        Input::InputAction& Point() const { return *_point; }
        Input::InputAction& Click() const { return *_click; }
        Input::InputAction& RightClick() const { return *_rightClick; }
        Input::InputAction& MiddleClick() const { return *_middleClick; }
        Input::InputAction& ScrollWheel() const { return *_scrollWheel; }
        Input::InputAction& TrackedDevicePosition() const { return *_trackedDevicePosition; }
        Input::InputAction& TrackedDeviceOrientation() const { return *_trackedDeviceOrientation; }
        Input::InputActionMap& Get() const { return *_map; }
        void Enable() { _map->Enable(); }
        void Disable() { _map->Disable(); }
        bool Enabled() const { return _map->Enabled(); }
        void AddCallbacks(IUIActions* instance);
        void RemoveCallbacks(IUIActions* instance);
        void SetCallbacks(IUIActions* instance);

    private:
        friend class GameInputActions;
        void Subscribe(IUIActions* instance, bool add);

        Input::InputActionMap* _map = nullptr;
        Input::InputAction *_navigate = nullptr, *_submit = nullptr, *_cancel = nullptr, *_point = nullptr,
                           *_click = nullptr, *_rightClick = nullptr, *_middleClick = nullptr, *_scrollWheel = nullptr,
                           *_trackedDevicePosition = nullptr, *_trackedDeviceOrientation = nullptr;
        std::vector<IUIActions*> _callbacks;
    };

    // Throws Core::InvalidOperationException when there is no input system, and AssetError when
    // the file is missing, bad, or lacks a map or action the game uses (or Move is no Vector2).
    GameInputActions();
    explicit GameInputActions(Input::InputSystem& system);
    ~GameInputActions();
    GameInputActions(const GameInputActions&) = delete;
    GameInputActions& operator=(const GameInputActions&) = delete;

    Input::InputActionAsset& Asset() const { return *_asset; }
    PlayerActions& Player() { return _player; }
    UIActions& UI() { return _ui; }

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }

    const std::optional<std::string>& BindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<std::string> groups) { _asset->SetBindingMask(std::move(groups)); }
    const std::optional<std::vector<Input::InputDevice*>>& Devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<Input::InputDevice*>> devices) { _asset->SetDevices(std::move(devices)); }
    const std::vector<Input::InputControlScheme>& ControlSchemes() const { return _asset->ControlSchemes(); }
    Input::InputAction* FindAction(const std::string& name) const { return _asset->FindAction(name); }

    // Each found by name on first use; throws std::out_of_range when the set has no such scheme.
    const Input::InputControlScheme& KeyboardMouseScheme();
    const Input::InputControlScheme& GamepadScheme();
    const Input::InputControlScheme& TouchScheme();
    const Input::InputControlScheme& JoystickScheme();
    const Input::InputControlScheme& XRScheme();

private:
    const Input::InputControlScheme& Scheme(std::optional<size_t>& index, const char* name);

    std::unique_ptr<Input::InputActionAsset> _asset;
    PlayerActions _player;
    UIActions _ui;
    std::optional<size_t> _keyboardMouseScheme, _gamepadScheme, _touchScheme, _joystickScheme, _xrScheme;
};

}  // namespace Velmora::Inputs
