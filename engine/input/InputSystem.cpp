/*
 * Turns SDL events into the state of keyboard, mouse, touch screen and gamepads, and has the
 * registered action maps look again after a change. PollEvents starts SDL on first use and feeds
 * each pending event to HandleEvent, which calls a device's setter or opens or closes a
 * controller. Device changes come back through DeviceChanged, and pads joining or leaving through
 * DevicesChanged; both end in Evaluate, which runs the maps in rounds until no handler has changed
 * anything more. A controller is held twice, as an SdlPad with the SDL handle and as a Gamepad in
 * the device list, and both have to go together.
 */
#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputActionMap.h"

namespace Velmora::Input {

namespace {

// Living systems in order of creation. Being a function's static, the list exists before the first
// constructor uses it.
std::vector<InputSystem*>& LiveSystems() {
    static std::vector<InputSystem*> systems;
    return systems;
}

// How far a stick must lean before it counts, and from where on it counts as fully over: worn
// sticks rest a little off centre and rarely reach the rim.
constexpr float StickDeadZoneMin = 0.125f;
// Also the divisor's upper end in ApplyDeadZone, so it has to stay above StickDeadZoneMin.
constexpr float StickDeadZoneMax = 0.925f;

// Works on the length of the lean and keeps its direction, so diagonals are not pulled towards an
// axis. Lengths from 0.125 to 0.925 are stretched to 0..1: a raw (0.525, 0) gives 0.4 / 0.8, so
// (0.5, 0). The early return also keeps a centred stick from dividing by zero.
float2 ApplyDeadZone(const float2& raw) {
    const float length = glm::length(raw);
    if (length < StickDeadZoneMin) return float2(0.0f);
    const float scaled = (std::min(length, StickDeadZoneMax) - StickDeadZoneMin) / (StickDeadZoneMax - StickDeadZoneMin);
    return raw / length * scaled;
}

// The negative side reaches -32768, which would come out just below -1 without the clamp.
float AxisValue(int16_t value) { return std::clamp(float(value) / 32767.0f, -1.0f, 1.0f); }

// Letters and the digits 1 to 9 run in the same order in both enums, so an offset is enough:
// SDL_SCANCODE_3 is two past 1 and becomes Digit3. Zero needs its own case because SDL places it
// after 9 while Key places it before 1. Keys with no counterpart give none and are ignored by
// HandleEvent.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key(int(Key::Digit1) + (code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return std::nullopt;
    }
}

// SDL names the face buttons by letter, Gamepad by place. Buttons not listed give none, and their
// events are dropped.
std::optional<GamepadButton> ButtonOf(uint8_t button) {
    switch (SDL_GameControllerButton(button)) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

}  // namespace

// Ties an SDL controller to the Gamepad it feeds. Pad is not owned here; _gamepads owns it. Raw
// keeps each stick's last axis values before the dead zone, with y already pointing up.
struct InputSystem::SdlPad {
    int32_t Instance = -1;
    SDL_GameController* Controller = nullptr;
    Gamepad* Pad = nullptr;
    float2 Raw[2] = {float2(0.0f), float2(0.0f)};
};

InputSystem::InputSystem() {
    for (InputDevice* device : std::initializer_list<InputDevice*>{&_keyboard, &_mouse, &_touchscreen}) device->_system = this;
    LiveSystems().push_back(this);
}

// Leaves the live list first, so Current() no longer returns it. Controllers are closed before the
// SDL parts they belong to stop, and those are stopped only if PollEvents started them.
InputSystem::~InputSystem() {
    std::erase(LiveSystems(), this);
    for (const auto& pad : _sdlPads) SDL_GameControllerClose(pad->Controller);
    if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

// When the newest system is destroyed, the one created before it becomes current again.
InputSystem* InputSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

std::vector<InputDevice*> InputSystem::Devices() const {
    std::vector<InputDevice*> devices{const_cast<Keyboard*>(&_keyboard), const_cast<Mouse*>(&_mouse),
                                      const_cast<Touchscreen*>(&_touchscreen)};
    devices.insert(devices.end(), _gamepadList.begin(), _gamepadList.end());
    return devices;
}

// The count never goes down, so a default name is not handed out again after a removal: the first
// pad is "Gamepad", the second "Gamepad2". Pads with a name of their own are counted too. The
// returned reference stays valid until RemoveGamepad, since the vector holds pointers and may grow
// freely.
Gamepad& InputSystem::AddGamepad(std::string name) {
    ++_gamepadsMade;
    if (name.empty()) name = _gamepadsMade == 1 ? "Gamepad" : "Gamepad" + std::to_string(_gamepadsMade);
    _gamepads.push_back(std::make_unique<Gamepad>(std::move(name)));
    Gamepad& gamepad = *_gamepads.back();
    gamepad._system = this;
    _gamepadList.push_back(&gamepad);
    DevicesChanged();
    return gamepad;
}

void InputSystem::RemoveGamepad(Gamepad& gamepad) {
    const auto it = std::find_if(_gamepads.begin(), _gamepads.end(), [&](const auto& owned) { return owned.get() == &gamepad; });
    if (it == _gamepads.end()) return;
    // Out of the list first, so the actions let go of it before it goes.
    std::unique_ptr<Gamepad> going = std::move(*it);
    // The local pointer keeps the gamepad alive until the end of this method, past the notice to
    // the maps.
    _gamepads.erase(it);
    std::erase(_gamepadList, &gamepad);
    going->_system = nullptr;
    // A controller's events would otherwise still be fed to the gamepad that went.
    std::unique_ptr<SdlPad> controller;
    // Finds nothing for a virtual pad, nor when CloseController is the caller, as that has already
    // taken the entry out and closes the controller itself.
    const auto sdl = std::find_if(_sdlPads.begin(), _sdlPads.end(), [&](const auto& p) { return p->Pad == &gamepad; });
    if (sdl != _sdlPads.end()) {
        controller = std::move(*sdl);
        _sdlPads.erase(sdl);
    }
    DevicesChanged();
    if (controller) SDL_GameControllerClose(controller->Controller);
}

// The device used last becomes the pointer; keyboard and gamepad changes leave that choice alone.
// It is settled before Evaluate, so a handler that asks for Pointer() gets the new one.
void InputSystem::DeviceChanged(const InputDevice& device) {
    if (&device == &_mouse) _pointerIsTouch = false;
    if (&device == &_touchscreen) _pointerIsTouch = true;
    Evaluate();
}

// The version goes up before the maps run, so a map reading DevicesVersion() in that round sees
// the new number.
void InputSystem::DevicesChanged() {
    ++_devicesVersion;
    Evaluate();
}

// Registering twice has no effect. A map added by a handler goes to the end of the list and is
// still reached in the running round.
void InputSystem::Register(InputActionMap& map) {
    if (std::find(_maps.begin(), _maps.end(), &map) == _maps.end()) _maps.push_back(&map);
}

void InputSystem::Unregister(InputActionMap& map) {
    const auto it = std::find(_maps.begin(), _maps.end(), &map);
    if (it == _maps.end()) return;
    // Erasing here would shift the maps behind it and make the running loop skip one. The empty
    // place is cleared away when Evaluate ends.
    if (_evaluating) *it = nullptr;
    else _maps.erase(it);
}

// Not re-entered: a call from inside a handler only sets _pending, and the outer call then runs
// another round. If no handler changes a device, a single round is all that happens.
void InputSystem::Evaluate() {
    if (_evaluating) {
        _pending = true;
        return;
    }
    // Also runs when a handler throws. Otherwise _evaluating would stay set and later changes
    // would only be marked as pending, never looked at.
    struct Guard {
        InputSystem& system;
        ~Guard() {
            system._evaluating = false;
            std::erase(system._maps, nullptr);
        }
    } guard{*this};
    _evaluating = true;
    // Handlers that change devices ask for another round; one that does so on every notice would
    // never settle, so the rounds are capped.
    for (int round = 0; round < 64; ++round) {
        // Cleared before the maps run, so that a change made during this round is not lost.
        _pending = false;
        // Goes by index and asks for the size each time, because handlers may add maps and make
        // the vector move.
        for (size_t i = 0; i < _maps.size(); ++i)
            if (_maps[i]) _maps[i]->Evaluate();
        if (!_pending) return;
    }
    Log::Warn("input: action handlers kept changing the devices; stopped after 64 rounds");
}

// After a finger lifts, its slot keeps the last position, so the pointer rests there, not pressed,
// until the mouse or another touch takes over. The slot test covers the time before any touch,
// when it is -1.
PointerState InputSystem::Pointer() const {
    PointerState pointer;
    const int primary = _touchscreen.PrimarySlot();
    if (_pointerIsTouch && primary >= 0) {
        const Touchscreen::Touch& touch = _touchscreen.Touches()[size_t(primary)];
        pointer.Position = touch.Position;
        pointer.Pressed = touch.Pressed;
        pointer.IsTouch = true;
    } else {
        pointer.Position = _mouse.Position();
        pointer.Pressed = _mouse.IsPressed(MouseButton::Left);
        pointer.RightPressed = _mouse.IsPressed(MouseButton::Right);
        pointer.MiddlePressed = _mouse.IsPressed(MouseButton::Middle);
    }
    // Taken from the mouse in both cases, since a touch has no wheel.
    pointer.Scroll = _mouse.Scroll();
    return pointer;
}

void InputSystem::Update() { _joystick.Update(*this); }

InputSystem::PollResult InputSystem::PollEvents() {
    if (!_sdlStarted) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0) {
            _sdlStarted = true;
        } else if (!_sdlStartWarned) {
            // Tried again every frame, but said once: a log line per frame would bury the rest.
            _sdlStartWarned = true;
            Log::Warn("input: SDL's event and game controller parts would not start: {}", SDL_GetError());
        }
    }
    // Must come before the event loop: the wheel events of this poll add up from zero.
    _mouse.ResetScroll();
    _windowSize.reset();
    // Holds for this poll only, whereas _quitRequested stays set once a quit has come.
    _quitThisPoll = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    return PollResult{_quitThisPoll, _windowSize};
}

void InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _quitRequested = true;
            _quitThisPoll = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                _windowSize = glm::ivec2(event.window.data1, event.window.data2);
                _screenSize = float2(*_windowSize);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The releases of keys held while the window loses focus never arrive.
                _keyboard.ReleaseAll();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys send repeats, which are no new press.
            if (event.key.repeat) break;
            if (const auto key = KeyOf(event.key.keysym.scancode)) _keyboard.SetKey(*key, event.type == SDL_KEYDOWN);
            break;
        // SDL also reports touches as a mouse; those copies are dropped, the touch screen has them.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _mouse.SetPosition(float2(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // Moves first, so that the press or release is noticed where the click happened.
            _mouse.SetPosition(float2(float(event.button.x), float(event.button.y)));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_LEFT) _mouse.SetButton(MouseButton::Left, down);
            else if (event.button.button == SDL_BUTTON_RIGHT) _mouse.SetButton(MouseButton::Right, down);
            else if (event.button.button == SDL_BUTTON_MIDDLE) _mouse.SetButton(MouseButton::Middle, down);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With a flipped wheel SDL reports the opposite sign; this turns it back, so a y of -1
            // becomes 1.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _mouse.AddScroll(float2(float(event.wheel.x), float(event.wheel.y)) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives 0..1 across the window: (0.5, 0.25) in an 800 by 600 window is pixel (400,
            // 150). The screen size has to be set by then.
            const float2 position = float2(event.tfinger.x, event.tfinger.y) * _screenSize;
            const int64_t finger = int64_t(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                _touchscreen.Press(finger, position);
            } else if (event.type == SDL_FINGERMOTION) {
                _touchscreen.Move(finger, position);
            } else {
                // The lift may come at a new place; moving first leaves the slot with the final
                // position.
                _touchscreen.Move(finger, position);
                _touchscreen.Release(finger);
            }
            break;
        }
        // Here SDL's number is a device index, good only for opening; in the removal event below
        // it is the instance id.
        case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto it = std::find_if(_sdlPads.begin(), _sdlPads.end(), [&](const auto& p) { return p->Instance == event.caxis.which; });
            if (it == _sdlPads.end()) break;
            SdlPad& pad = **it;
            const float value = AxisValue(event.caxis.value);
            switch (SDL_GameControllerAxis(event.caxis.axis)) {
                // SDL's y grows downwards; ours grows upwards.
                case SDL_CONTROLLER_AXIS_LEFTX: pad.Raw[0].x = value; SetStickFromSdl(pad, GamepadStick::Left); break;
                case SDL_CONTROLLER_AXIS_LEFTY: pad.Raw[0].y = -value; SetStickFromSdl(pad, GamepadStick::Left); break;
                case SDL_CONTROLLER_AXIS_RIGHTX: pad.Raw[1].x = value; SetStickFromSdl(pad, GamepadStick::Right); break;
                case SDL_CONTROLLER_AXIS_RIGHTY: pad.Raw[1].y = -value; SetStickFromSdl(pad, GamepadStick::Right); break;
                // Triggers rest at 0 and only go up, so anything below zero counts as released.
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.Pad->SetTrigger(GamepadTrigger::Left, std::max(0.0f, value)); break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.Pad->SetTrigger(GamepadTrigger::Right, std::max(0.0f, value)); break;
                default: break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto it = std::find_if(_sdlPads.begin(), _sdlPads.end(), [&](const auto& p) { return p->Instance == event.cbutton.which; });
            if (it == _sdlPads.end()) break;
            if (const auto button = ButtonOf(event.cbutton.button))
                (*it)->Pad->SetButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default: break;
    }
}

// Starts from the raw pair each time: the dead zone needs both axes, while an SDL event brings
// one. Raw is indexed by the stick, so Left has to be 0 and Right 1.
void InputSystem::SetStickFromSdl(SdlPad& pad, GamepadStick stick) {
    pad.Pad->SetStick(stick, ApplyDeadZone(pad.Raw[int(stick)]));
}

void InputSystem::OpenController(int joystickIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(joystickIndex);
    if (!controller) {
        Log::Warn("input: game controller {} would not open: {}", joystickIndex, SDL_GetError());
        return;
    }
    // Later events name the controller by this id, not by the index it was opened with.
    const int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const bool known = std::any_of(_sdlPads.begin(), _sdlPads.end(), [&](const auto& p) { return p->Instance == instance; });
    if (known) {
        // SDL counts opens; the pad is ours already.
        SDL_GameControllerClose(controller);
        return;
    }
    auto pad = std::make_unique<SdlPad>();
    pad->Instance = instance;
    pad->Controller = controller;
    _sdlPads.push_back(std::move(pad));
    // Joins the device list (and the actions) last, once it can be found by its instance.
    _sdlPads.back()->Pad = &AddGamepad();
    const char* name = SDL_GameControllerName(controller);
    Log::Info("input: gamepad '{}' connected as {}", name ? name : "?", _sdlPads.back()->Pad->Name());
}

// The entry leaves _sdlPads before RemoveGamepad looks there, so the controller is closed once,
// here. An unknown id is ignored.
void InputSystem::CloseController(int32_t instanceId) {
    const auto it = std::find_if(_sdlPads.begin(), _sdlPads.end(), [&](const auto& p) { return p->Instance == instanceId; });
    if (it == _sdlPads.end()) return;
    std::unique_ptr<SdlPad> pad = std::move(*it);
    _sdlPads.erase(it);
    RemoveGamepad(*pad->Pad);
    SDL_GameControllerClose(pad->Controller);
}

}  // namespace Velmora::Input
