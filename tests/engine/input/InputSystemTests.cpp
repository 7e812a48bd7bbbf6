/*
 * Drives the input system from SDL's side and checks what the devices, actions and pointer show
 * afterwards. Some tests hand built SDL_Event values straight to HandleEvent, others queue them in
 * SDL and drain them with PollEvents, and others write to the device objects directly. The tests
 * that use SDL's own queue or controllers need a first PollEvents call to start SDL before
 * anything is pushed or attached. Controller tests plug in SDL virtual joysticks and poll again
 * after a change, since that poll is what carries the change to the gamepad.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/VirtualGamepad.h"
#include "tests/engine/input/InputTestSet.h"

namespace {

using namespace Velmora;
using namespace Velmora::Input;
using Velmora::Tests::InputSupport::MakeTestSet;
using Velmora::Tests::InputSupport::NoticeLog;
using Strings = std::vector<std::string>;

// The event starts zeroed and only the scancode names the key. The keycode stays zero, so these
// tests hold only while the input system reads the physical key position and not the
// layout-dependent symbol.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A which of 0 stands for an ordinary mouse here. Passing SDL_TOUCH_MOUSEID instead marks the
// event as one SDL made up from a touch.
SDL_Event MouseButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// The type is passed in whole because one helper serves both finger down and finger up.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(InputSystem, SdlEventsSetTheDevices) {
    InputSystem input;
    // Touch positions are scaled by this size, so it has to be set before a finger event: 0.25 of
    // 800 gives 200 and 0.5 of 600 gives 300.
    input.SetScreenSize({800.0f, 600.0f});

    input.HandleEvent(Key(SDL_SCANCODE_W, true));
    input.HandleEvent(Key(SDL_SCANCODE_LEFT, true));
    EXPECT_TRUE(input.GetKeyboard().IsPressed(Input::Key::W));
    EXPECT_TRUE(input.GetKeyboard().IsPressed(Input::Key::LeftArrow));
    // Only W is let go. The left arrow stays down on purpose for the focus check at the end of the
    // test.
    input.HandleEvent(Key(SDL_SCANCODE_W, false));
    EXPECT_FALSE(input.GetKeyboard().IsPressed(Input::Key::W));

    input.HandleEvent(MouseButton(SDL_BUTTON_RIGHT, true, 120, 80));
    EXPECT_TRUE(input.GetMouse().IsPressed(Input::MouseButton::Right));
    EXPECT_EQ(input.GetMouse().Position(), float2(120.0f, 80.0f));
    // SDL's mouse copy of a touch must not press the mouse as well.
    input.HandleEvent(MouseButton(SDL_BUTTON_LEFT, true, 10, 10, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(input.GetMouse().IsPressed(Input::MouseButton::Left));
    EXPECT_EQ(input.GetMouse().Position(), float2(120.0f, 80.0f));

    // Fingers come as fractions of the window.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f));
    // The slot index is kept because the finger id stops resolving once the finger lifts, while
    // the slot can still be read by index.
    const auto slot = input.GetTouchscreen().SlotOf(42);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(input.GetTouchscreen().Touches()[size_t(*slot)].Position, float2(200.0f, 300.0f));
    input.HandleEvent(Finger(SDL_FINGERUP, 42, 0.5f, 0.5f));
    EXPECT_FALSE(input.GetTouchscreen().SlotOf(42).has_value());
    // The lift carries a position of its own, and the slot must take it: 0.5 of 800 is 400, not
    // the 200 where the finger landed.
    EXPECT_EQ(input.GetTouchscreen().Touches()[size_t(*slot)].Position, float2(400.0f, 300.0f));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped wheel reports its movement with the sign reversed, so the 2 above has to arrive as
    // -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.HandleEvent(wheel);
    EXPECT_EQ(input.GetMouse().Scroll(), float2(0.0f, -2.0f));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleEvent(focus);
    EXPECT_FALSE(input.GetKeyboard().IsPressed(Input::Key::LeftArrow)) << "keys held when focus went would stick";
}

TEST(InputSystem, APressAndReleaseWithinOneFrameAreBothReported) {
    InputSystem input;
    auto set = MakeTestSet(input);
    NoticeLog log;
    // The log is attached before the set is enabled, so no notice can slip by ahead of it.
    log.Watch(*set->FindAction("Fire"));
    set->Enable();
    input.HandleEvent(Key(SDL_SCANCODE_SPACE, true));
    input.HandleEvent(Key(SDL_SCANCODE_SPACE, true, true));  // auto-repeat is no new press
    input.HandleEvent(Key(SDL_SCANCODE_SPACE, false));
    // Nothing polls or ends a frame between the key events and this read, so the notices must be
    // raised while each event is handled. Comparing key states once a frame would see the key up
    // both times and report nothing.
    EXPECT_EQ(log.Take(), (Strings{"Fire started 1,0", "Fire performed 1,0", "Fire cancelled 0,0"}));
}

TEST(InputSystem, PollEventsTakesSdlsQueueReportsQuitAndSizeAndEndsTheScroll) {
    // SDL reads these variables when its video and audio start, so they must be set before the
    // first PollEvents. They let the test run without a display or sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    InputSystem input;
    input.PollEvents();  // starts SDL's event queue
    ASSERT_NE(SDL_WasInit(SDL_INIT_EVENTS), 0u);

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1024;
    resize.window.data2 = 768;
    // SDL copies the event into its queue, so the local variable need not outlive the call.
    SDL_PushEvent(&resize);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    SDL_PushEvent(&wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    // One poll has to drain the three queued events together: the result carries the quit and the
    // size, while the wheel goes to the mouse.
    const auto polled = input.PollEvents();
    EXPECT_TRUE(polled.QuitRequested);
    ASSERT_TRUE(polled.WindowSize.has_value());
    EXPECT_EQ(*polled.WindowSize, glm::ivec2(1024, 768));
    EXPECT_EQ(input.ScreenSize(), float2(1024.0f, 768.0f));
    EXPECT_EQ(input.GetMouse().Scroll(), float2(0.0f, 1.0f));

    // The queue holds no new quit or resize now. The returned result describes one poll and comes
    // back clear, but the system's own QuitRequested stays set once a quit was seen.
    const auto next = input.PollEvents();
    EXPECT_FALSE(next.QuitRequested);
    EXPECT_FALSE(next.WindowSize.has_value());
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_EQ(input.GetMouse().Scroll(), float2(0.0f)) << "a wheel turn lasts one frame";
}

TEST(InputSystem, PointerFollowsTheLastUsedOfMouseAndTouch) {
    InputSystem input;
    input.GetMouse().SetPosition({50.0f, 60.0f});
    input.GetMouse().SetButton(Input::MouseButton::Right, true);
    PointerState pointer = input.Pointer();
    EXPECT_FALSE(pointer.IsTouch);
    EXPECT_EQ(pointer.Position, float2(50.0f, 60.0f));
    EXPECT_TRUE(pointer.RightPressed);

    Touchscreen& touch = input.GetTouchscreen();
    touch.Press(1, {300.0f, 400.0f});
    touch.Press(2, {10.0f, 10.0f});  // a second finger is not the pointer
    pointer = input.Pointer();
    EXPECT_TRUE(pointer.IsTouch);
    EXPECT_TRUE(pointer.Pressed);
    EXPECT_EQ(pointer.Position, float2(300.0f, 400.0f));

    // Lifting keeps the place: the interface's click lands where the finger was.
    touch.Release(2);
    // The pointer's own finger lifts last, so no finger is down and the pointer rests on its final
    // place.
    touch.Release(1);
    pointer = input.Pointer();
    EXPECT_TRUE(pointer.IsTouch);
    EXPECT_FALSE(pointer.Pressed);
    EXPECT_EQ(pointer.Position, float2(300.0f, 400.0f));

    // A finger that lands while another is down is no pointer, even in the primary's lifted slot.
    touch.Press(3, {500.0f, 100.0f});
    // Finger 3 is the pointer and finger 4 merely joins it. When 3 lifts and 5 lands, 4 is still
    // down, so 5 does not take over: the pointer stays unpressed at (500, 100) and not at (600,
    // 200).
    touch.Press(4, {20.0f, 30.0f});
    touch.Release(3);
    touch.Press(5, {600.0f, 200.0f});
    pointer = input.Pointer();
    EXPECT_FALSE(pointer.Pressed);
    EXPECT_EQ(pointer.Position, float2(500.0f, 100.0f));
    touch.Release(4);
    touch.Release(5);

    // Moving the mouse alone is enough to take the pointer back from touch; no button is needed.
    input.GetMouse().SetPosition({70.0f, 80.0f});
    EXPECT_FALSE(input.Pointer().IsTouch);
    EXPECT_EQ(input.Pointer().Position, float2(70.0f, 80.0f));
}

TEST(InputSystem, CurrentIsTheNewestLiveSystem) {
    // This holds only if no input system from an earlier test is still alive.
    EXPECT_EQ(InputSystem::Current(), nullptr);
    InputSystem outer;
    EXPECT_EQ(InputSystem::Current(), &outer);
    {
        InputSystem inner;
        EXPECT_EQ(InputSystem::Current(), &inner);
    }
    // Destroying the inner system must hand the role back to the one before it and not leave it
    // empty.
    EXPECT_EQ(InputSystem::Current(), &outer);
}

TEST(InputSystem, GamepadsComeAndGoInTheDeviceList) {
    InputSystem input;
    EXPECT_EQ(input.Devices().size(), 3u);
    {
        // Construction order matters here: the second pad goes to the back of the list and gets a
        // numbered name because the plain one is taken. Leaving the scope destroys both, which
        // must take them off the system again.
        VirtualGamepad first(input), second(input);
        ASSERT_EQ(input.Gamepads().size(), 2u);
        EXPECT_EQ(input.Devices().back(), &second.Device());
        EXPECT_EQ(first->Name(), "Gamepad");
        EXPECT_EQ(second->Name(), "Gamepad2");
        first->SetButton(GamepadButton::DpadLeft, true);
        first->SetButton(GamepadButton::DpadUp, true);
        // Up is positive on the pad's y axis, so left and up together give (-1, 1).
        EXPECT_EQ(first->Dpad(), float2(-1.0f, 1.0f));
    }
    EXPECT_TRUE(input.Gamepads().empty());
}

}  // namespace

namespace {

TEST(InputSystem, SdlGameControllersBecomeGamepadsWithTheStickTurnedUpAndItsDeadZone) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    InputSystem input;
    input.PollEvents();
    ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    // The virtual joystick gets the full set of controller axes and buttons and no hats, so SDL
    // can treat it as a game controller.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test needs its own open handle to set the virtual axes and buttons below.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // Attaching only queues a device event; this poll turns it into a gamepad.
    input.PollEvents();
    ASSERT_EQ(input.Gamepads().size(), 1u);
    const Gamepad& pad = *input.Gamepads().front();

    struct Case {
        Sint16 x, y;
        float2 stick;
        const char* what;
    };
    // The expected values follow from a dead zone of 0.125 and a live range of 0.8, applied to the
    // length of the lean. 2800 is about 0.0855 an axis, 0.121 along the diagonal, so it reads
    // zero. 3200 is about 0.0977 an axis and 0.138 along the diagonal: (0.138 - 0.125) / 0.8 is
    // 0.0164, or 0.0116 an axis. A dead zone applied to each axis alone would give zero there.
    // Half down gives 0.469, and full right would pass 1 and is held at 1.
    const Case cases[] = {
        {32767, 0, {1.0f, 0.0f}, "full right"},
        {0, -32768, {0.0f, 1.0f}, "SDL's up is negative"},
        {2800, -2800, {0.0f, 0.0f}, "resting off centre is inside the dead zone"},
        {3200, -3200, {0.01159f, 0.01159f}, "just past it, measured along the lean"},
        {0, 16384, {0.0f, -(0.5f - 0.125f) / 0.8f}, "half down, rescaled past the dead zone"},
    };
    for (const Case& c : cases) {
        // Both axes are written for each case, so nothing is left over from the one before.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, c.x);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, c.y);
        // SDL applies virtual axis and button values at its next joystick update, so without this
        // poll the pad would still show the old stick.
        input.PollEvents();
        EXPECT_NEAR(pad.Stick(GamepadStick::Left).x, c.stick.x, 1e-3f) << c.what;
        EXPECT_NEAR(pad.Stick(GamepadStick::Left).y, c.stick.y, 1e-3f) << c.what;
    }
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    input.PollEvents();
    EXPECT_TRUE(pad.IsPressed(GamepadButton::South));
    EXPECT_NEAR(pad.Trigger(GamepadTrigger::Right), 1.0f, 1e-4f);

    SDL_JoystickClose(joystick);
    // The pad reference taken earlier must not be used from here on, because the next poll drops
    // the gamepad.
    SDL_JoystickDetachVirtual(index);
    input.PollEvents();
    EXPECT_TRUE(input.Gamepads().empty());
}

TEST(InputSystem, AGameControllerTheAppRemovesIsLetGo) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    InputSystem input;
    input.PollEvents();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    input.PollEvents();
    ASSERT_EQ(input.Gamepads().size(), 1u);

    // The app drops the gamepad while SDL still has the joystick attached, so SDL goes on
    // producing events for a controller without a gamepad.
    input.RemoveGamepad(*input.Gamepads().front());
    EXPECT_TRUE(input.Gamepads().empty());
    // The controller's later events must not reach the gamepad that went.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    input.PollEvents();
    EXPECT_TRUE(input.Gamepads().empty());

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    // Detaching makes SDL report the removal of a controller whose gamepad is already gone; that
    // must neither fail nor bring it back.
    input.PollEvents();
    EXPECT_TRUE(input.Gamepads().empty());
}

}  // namespace
