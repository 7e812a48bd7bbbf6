/*
 * Drives a floating joystick through simulated mouse, touch, gamepad and keyboard input and checks
 * its axes, base, knob and active source. Device changes take effect when the input system
 * updates, so tests choose which events share one update. A press has to begin inside the active
 * area and outside the interface to own the stick, and it keeps that standing until it is lifted.
 * Where several sources push at once, the strongest one supplies the axes.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/VirtualGamepad.h"

namespace {

using namespace Velmora;
using namespace Velmora::Input;
using Source = FloatingJoystick::Source;

// An 800 x 600 window; the joystick takes presses below y = 300, with a radius of 100.
struct Screen {
    // Declared first because the references below are taken from it.
    InputSystem input;
    FloatingJoystick& stick = input.Joystick();
    Mouse& mouse = input.GetMouse();
    Touchscreen& touch = input.GetTouchscreen();

    Screen() {
        input.SetScreenSize({800.0f, 600.0f});
        stick.Radius = 100.0f;
        stick.ActiveArea = 0.5f;
    }
    // Updates at once, so a call stands for one whole frame. Touch tests call Update themselves,
    // which lets them put several finger events into one frame.
    void MouseTo(float2 at) {
        mouse.SetPosition(at);
        input.Update();
    }
    void MouseButton(bool down) {
        // The qualified name is needed: inside this struct, MouseButton means the method and hides
        // the enum.
        mouse.SetButton(Input::MouseButton::Left, down);
        input.Update();
    }
};

// The label tells which step failed, as a failure is reported at the lines in this helper and not
// at the caller.
void ExpectAxes(const FloatingJoystick& stick, float2 expected, const char* what) {
    EXPECT_NEAR(stick.Horizontal(), expected.x, 1e-5f) << what;
    EXPECT_NEAR(stick.Vertical(), expected.y, 1e-5f) << what;
}

TEST(FloatingJoystick, MouseDragInTheLowerHalfSetsTheAxesWithinTheRadius) {
    Screen s;
    s.MouseTo({400.0f, 500.0f});
    s.MouseButton(true);
    EXPECT_TRUE(s.stick.Active());
    EXPECT_EQ(s.stick.BasePosition(), float2(400.0f, 500.0f));
    ExpectAxes(s.stick, {0.0f, 0.0f}, "pressed, not moved");

    struct Case {
        float2 to;
        float2 axes;
        float2 knob;
        const char* what;
    };
    // Screen y grows downwards while the vertical axis grows upwards: from base y 500 to 440 is
    // (500 - 440) / 100 = 0.6. In the diagonal case the offset is 300 each way, about 424 long;
    // cut to 100 it leaves 70.71 on each axis, so the knob sits at 470.71, 429.29.
    const Case cases[] = {
        {{450.0f, 500.0f}, {0.5f, 0.0f}, {450.0f, 500.0f}, "half right"},
        {{400.0f, 440.0f}, {0.0f, 0.6f}, {400.0f, 440.0f}, "up the screen is up"},
        {{700.0f, 500.0f}, {1.0f, 0.0f}, {500.0f, 500.0f}, "beyond the radius clamps to 1"},
        {{400.0f, 900.0f}, {0.0f, -1.0f}, {400.0f, 600.0f}, "down, beyond the radius"},
        {{700.0f, 200.0f}, {0.70710678f, 0.70710678f}, {470.710678f, 429.289322f}, "a diagonal keeps its direction"},
    };
    // The cases share one press, so the base stays at (400, 500) even when the pointer leaves the
    // active area.
    for (const Case& c : cases) {
        s.MouseTo(c.to);
        ExpectAxes(s.stick, c.axes, c.what);
        EXPECT_NEAR(s.stick.KnobPosition().x, c.knob.x, 1e-3f) << c.what;
        EXPECT_NEAR(s.stick.KnobPosition().y, c.knob.y, 1e-3f) << c.what;
        EXPECT_EQ(s.stick.ActiveSource(), Source::Pointer) << c.what;
    }

    s.MouseButton(false);
    EXPECT_FALSE(s.stick.Active());
    ExpectAxes(s.stick, {0.0f, 0.0f}, "released");
    EXPECT_EQ(s.stick.ActiveSource(), Source::None);
}

TEST(FloatingJoystick, APressThatBeginsInTheUpperHalfIsIgnoredWhileItIsHeld) {
    Screen s;
    s.MouseTo({400.0f, 100.0f});
    s.MouseButton(true);
    EXPECT_FALSE(s.stick.Active());
    s.MouseTo({400.0f, 500.0f});  // dragged down into the area: still the same press
    EXPECT_FALSE(s.stick.Active());
    ExpectAxes(s.stick, {0.0f, 0.0f}, "upper press");

    s.MouseButton(false);
    s.MouseButton(true);  // a new press, now in the area
    EXPECT_TRUE(s.stick.Active());
    EXPECT_EQ(s.stick.BasePosition(), float2(400.0f, 500.0f));
}

TEST(FloatingJoystick, APressTheInterfaceTakesIsIgnoredWhileItIsHeld) {
    Screen s;
    // A button over the joystick's area, left of x = 200.
    s.stick.TakenByInterface = [](float2 at) { return at.x < 200.0f; };
    s.MouseTo({100.0f, 500.0f});
    s.MouseButton(true);
    EXPECT_FALSE(s.stick.Active());
    s.MouseTo({400.0f, 500.0f});
    EXPECT_FALSE(s.stick.Active()) << "the button's press, dragged off it";
    s.MouseButton(false);

    // This finger stays down on the button while the next one lands, so a refused press must not
    // block another finger.
    s.touch.Press(7, {150.0f, 550.0f});
    s.input.Update();
    EXPECT_FALSE(s.stick.Active());
    s.touch.Press(8, {400.0f, 550.0f});
    s.input.Update();
    EXPECT_TRUE(s.stick.Active()) << "a second finger beside the button";
    EXPECT_EQ(s.stick.BasePosition(), float2(400.0f, 550.0f));
}

TEST(FloatingJoystick, FingersWorkLikeTheMouseAndOnlyTheOwningFingerMovesIt) {
    Screen s;
    s.touch.Press(5, {100.0f, 200.0f});  // upper half: ignored
    s.input.Update();
    s.touch.Press(6, {200.0f, 400.0f});
    s.input.Update();
    ASSERT_TRUE(s.stick.Active());
    EXPECT_EQ(s.stick.BasePosition(), float2(200.0f, 400.0f));

    // Both fingers move in the same update. Finger 6 gives (180 - 200) / 100 = -0.2, and the far
    // larger move of finger 5 must not count.
    s.touch.Move(5, {0.0f, 0.0f});
    s.touch.Move(6, {180.0f, 400.0f});
    s.input.Update();
    ExpectAxes(s.stick, {-0.2f, 0.0f}, "finger 6 drags left");

    s.touch.Release(6);
    s.input.Update();
    EXPECT_FALSE(s.stick.Active());
    ExpectAxes(s.stick, {0.0f, 0.0f}, "lifted");

    // Lifted and a new finger down in the same slot between two updates: a fresh press too.
    s.touch.Press(7, {200.0f, 400.0f});
    s.input.Update();
    ASSERT_TRUE(s.stick.Active());
    s.touch.Release(7);
    const auto slot = s.touch.Press(8, {300.0f, 450.0f});
    // Finger 5 still holds slot 0, so the new finger reuses slot 1. The slot looks pressed in both
    // updates, and a joystick that compared only slots would keep the old base at (200, 400).
    ASSERT_EQ(slot, 1);
    s.input.Update();
    EXPECT_TRUE(s.stick.Active());
    EXPECT_EQ(s.stick.BasePosition(), float2(300.0f, 450.0f));
}

TEST(FloatingJoystick, GamepadAndKeysFeedTheSameAxesAndTheStrongestWins) {
    Screen s;
    VirtualGamepad pad(s.input);
    Keyboard& keys = s.input.GetKeyboard();

    pad->SetStick(GamepadStick::Left, {0.6f, -0.8f});
    s.input.Update();
    ExpectAxes(s.stick, {0.6f, -0.8f}, "stick alone");
    EXPECT_EQ(s.stick.ActiveSource(), Source::Gamepad);
    EXPECT_FALSE(s.stick.Active()) << "nothing to draw without a press";

    pad->SetStick(GamepadStick::Left, {0.3f, 0.0f});
    keys.SetKey(Key::A, true);
    s.input.Update();
    // Sources are compared by length and not added: the key's 1 beats 0.3, and the stick's 0.3
    // leaves no trace in the result.
    ExpectAxes(s.stick, {-1.0f, 0.0f}, "the key's full push beats a light stick");
    EXPECT_EQ(s.stick.ActiveSource(), Source::Keyboard);

    pad->SetStick(GamepadStick::Left, {0.0f, 0.0f});
    keys.SetKey(Key::UpArrow, true);
    s.input.Update();
    ExpectAxes(s.stick, {-0.70710678f, 0.70710678f}, "diagonal keys are normalised");

    // These changes wait for the update inside MouseTo, so the keys are already released when the
    // drag begins.
    keys.SetKey(Key::A, false);
    keys.SetKey(Key::UpArrow, false);
    pad->SetStick(GamepadStick::Left, {0.0f, 0.5f});
    s.MouseTo({400.0f, 500.0f});
    s.MouseButton(true);
    s.MouseTo({480.0f, 500.0f});
    // The drag is 80 / 100 = 0.8 against 0.5 on the gamepad stick. At x = 410 it is only 0.1, and
    // the gamepad takes over although the mouse button is still held.
    ExpectAxes(s.stick, {0.8f, 0.0f}, "the drag beats the half-leaned stick");
    s.MouseTo({410.0f, 500.0f});
    ExpectAxes(s.stick, {0.0f, 0.5f}, "a small drag loses to it");

    // The button is still down and the gamepad still leans, and no update follows, so the zeros
    // come from Reset itself.
    s.stick.Reset();
    ExpectAxes(s.stick, {0.0f, 0.0f}, "reset");
    EXPECT_FALSE(s.stick.Active());
}

}  // namespace
