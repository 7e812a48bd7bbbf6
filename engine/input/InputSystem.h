// The input of one app: the devices, the enabled action maps and the on-screen joystick.
//
//   Input::InputSystem input;              // becomes InputSystem::Current()
//   loop.OnInput([&](const Scenes::SceneTime&) {
//       const auto polled = input.PollEvents();    // SDL events -> devices -> actions
//       if (polled.QuitRequested) quit = true;
//       input.Update();                           // the joystick
//   });
//
// A keyboard, a mouse and a touch screen are always present; gamepads come and go with SDL's
// controller events (or as VirtualGamepad). A device change is handed to every enabled map at
// once, so notices go out from inside PollEvents (or from a test's setter call), in event order.
// A handler may enable or disable maps and change devices; a change it makes is looked at after
// the current one is done. Destroying a set from one of its own handlers is not supported.
//
// SDL is started only by PollEvents, which starts SDL's event and game controller parts on first
// use (and stops them again in the destructor); HandleEvent opens and closes the controllers its
// events name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PointerState.h"
#include "engine/input/Touchscreen.h"

union SDL_Event;

namespace Velmora::Input {

class InputActionMap;

class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The most recently created input system that is still alive, or null.
    static InputSystem* Current();

    Keyboard& GetKeyboard() { return _keyboard; }
    const Keyboard& GetKeyboard() const { return _keyboard; }
    Mouse& GetMouse() { return _mouse; }
    const Mouse& GetMouse() const { return _mouse; }
    Touchscreen& GetTouchscreen() { return _touchscreen; }
    const Touchscreen& GetTouchscreen() const { return _touchscreen; }
    const std::vector<Gamepad*>& Gamepads() const { return _gamepadList; }
    // Keyboard, mouse, touch screen, then the gamepads in the order they came.
    std::vector<InputDevice*> Devices() const;

    // A gamepad not backed by SDL (see VirtualGamepad). Removing a gamepad tells the actions at
    // once; removing one that SDL backs lets its controller go too.
    Gamepad& AddGamepad(std::string name = {});
    void RemoveGamepad(Gamepad& gamepad);

    struct PollResult {
        bool QuitRequested = false;
        std::optional<glm::ivec2> WindowSize;  // the last size change of this poll
    };
    // Ends last frame's scroll, then takes every pending SDL event.
    PollResult PollEvents();
    // One SDL event, for an app that pumps events itself.
    void HandleEvent(const SDL_Event& event);
    // Whether a quit was ever requested.
    bool QuitRequested() const { return _quitRequested; }

    // Once a frame, after the events: the joystick.
    void Update();

    // The window size in pixels: where touches (given by SDL as 0..1) land, and what the
    // joystick's area is measured against. Window size events set it.
    float2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(const float2& size) { _screenSize = size; }

    FloatingJoystick& Joystick() { return _joystick; }
    const FloatingJoystick& Joystick() const { return _joystick; }
    PointerState Pointer() const;

    // Internal: devices and maps report through these.
    void DeviceChanged(const InputDevice& device);
    // Looks at every enabled action again (after a change of what a set listens to).
    void Reevaluate() { Evaluate(); }
    uint64_t DevicesVersion() const { return _devicesVersion; }
    void Register(InputActionMap& map);
    void Unregister(InputActionMap& map);

private:
    struct SdlPad;

    void Evaluate();
    void DevicesChanged();
    void OpenController(int joystickIndex);
    void CloseController(int32_t instanceId);
    void SetStickFromSdl(SdlPad& pad, GamepadStick stick);

    Keyboard _keyboard;
    Mouse _mouse;
    Touchscreen _touchscreen;
    std::vector<std::unique_ptr<Gamepad>> _gamepads;
    std::vector<Gamepad*> _gamepadList;
    std::vector<std::unique_ptr<SdlPad>> _sdlPads;
    int _gamepadsMade = 0;

    std::vector<InputActionMap*> _maps;  // emptied, not erased, while evaluating
    bool _evaluating = false;
    bool _pending = false;
    uint64_t _devicesVersion = 1;

    bool _sdlStarted = false;
    bool _sdlStartWarned = false;
    bool _quitRequested = false;
    bool _quitThisPoll = false;
    std::optional<glm::ivec2> _windowSize;
    float2 _screenSize{0.0f};
    bool _pointerIsTouch = false;
    FloatingJoystick _joystick;
};

}  // namespace Velmora::Input
