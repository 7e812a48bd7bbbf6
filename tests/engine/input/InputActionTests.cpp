/*
 * Drives simulated devices by hand and checks what the actions bound to them make of it: the value
 * read, the phase, and the notices sent to handlers. A change runs from a device setter through
 * the bindings of an enabled set into an action and out to its handlers, with no update call
 * between a change and its check. NoticeLog turns notices of watched actions into strings, and
 * Take() hands over those gathered since the previous Take(). A log must watch an action before
 * the change it should record. The InputActionAsset tests at the end feed the parser JSON, most of
 * it broken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/scene/AssetError.h"
#include "tests/engine/input/InputTestSet.h"

namespace {

using namespace Velmora;
using namespace Velmora::Input;
using Velmora::Tests::InputSupport::MakeTestSet;
using Velmora::Tests::InputSupport::NoticeLog;
using Strings = std::vector<std::string>;

constexpr float Diagonal = 0.70710678f;

// Member order matters: the set is built from the system and the action references point into the
// set. The four lookups are dereferenced at once, so the set has to contain these names. It is
// left disabled so that a test can attach its log or hold a control first.
struct Fixture {
    InputSystem input;
    std::unique_ptr<InputActionAsset> set = MakeTestSet(input);
    InputAction& move = *set->FindAction("Player/Move");
    InputAction& fire = *set->FindAction("Player/Fire");
    InputAction& point = *set->FindAction("UI/Point");
    InputAction& click = *set->FindAction("UI/Click");
    Keyboard& keys = input.GetKeyboard();
};

// Opposite directions subtract, then the result is scaled to length 1. W, S and D give y = 1 - 1 =
// 0 and x = 1, so (1, 0); W and D give (1, 1), scaled to (0.707, 0.707).
TEST(InputActions, KeyCompositeGivesTheNormalisedDirectionOfTheHeldKeys) {
    struct Case {
        std::vector<Key> held;
        float2 expected;
    };
    const std::vector<Case> cases = {
        {{Key::W}, {0, 1}},
        {{Key::S}, {0, -1}},
        {{Key::A}, {-1, 0}},
        {{Key::D}, {1, 0}},
        {{Key::UpArrow}, {0, 1}},
        {{Key::DownArrow}, {0, -1}},
        {{Key::LeftArrow}, {-1, 0}},
        {{Key::RightArrow}, {1, 0}},
        {{Key::W, Key::D}, {Diagonal, Diagonal}},
        {{Key::LeftArrow, Key::S}, {-Diagonal, -Diagonal}},
        {{Key::W, Key::UpArrow}, {0, 1}},  // one direction held twice is still length 1
        {{Key::W, Key::S}, {0, 0}},        // opposite keys cancel out
        {{Key::W, Key::S, Key::D}, {1, 0}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.set->Enable();
        std::string what;
        for (Key key : c.held) {
            f.keys.SetKey(key, true);
            what += std::string(KeyName(key)) + " ";
        }
        const float2 value = f.move.ReadValue<float2>();
        EXPECT_NEAR(value.x, c.expected.x, 1e-5f) << what;
        EXPECT_NEAR(value.y, c.expected.y, 1e-5f) << what;

        // Keys go up one after another, so W and D pass through (1, 0) on the way. The end state
        // is compared without tolerance, as rest means exactly zero.
        for (Key key : c.held) f.keys.SetKey(key, false);
        EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.0f)) << what << "released";
        EXPECT_EQ(f.move.Phase(), InputActionPhase::Waiting) << what;
    }
}

// One four-part composite per mode, its up and down parts on the triggers (analog) and its right
// part on a key.
constexpr const char* CompositeModesJson = R"({
  "name": "Composites",
  "maps": [
    { "name": "Modes",
      "actions": [
        { "name": "Normalized", "type": "Value", "valueType": "Vector2" },
        { "name": "Digital", "type": "Value", "valueType": "Vector2" },
        { "name": "Analog", "type": "Value", "valueType": "Vector2" } ],
      "bindings": [
        { "action": "Normalized", "composite": "2DVector", "mode": "DigitalNormalized", "parts": [
            { "part": "up", "path": "<Gamepad>/rightTrigger" }, { "part": "down", "path": "<Gamepad>/leftTrigger" },
            { "part": "right", "path": "<Keyboard>/d" } ] },
        { "action": "Digital", "composite": "2DVector", "mode": "Digital", "parts": [
            { "part": "up", "path": "<Gamepad>/rightTrigger" }, { "part": "down", "path": "<Gamepad>/leftTrigger" },
            { "part": "right", "path": "<Keyboard>/d" } ] },
        { "action": "Analog", "composite": "2DVector", "mode": "Analog", "parts": [
            { "part": "up", "path": "<Gamepad>/rightTrigger" }, { "part": "down", "path": "<Gamepad>/leftTrigger" },
            { "part": "right", "path": "<Keyboard>/d" } ] } ] } ],
  "controlSchemes": [ { "name": "Any", "bindingGroup": "Any" } ]
})";

// A digital part counts as pressed from the press point on, as a button does; parts that cancel
// out leave the zero vector, which a normalising composite must not divide by its length.
TEST(InputActions, CompositePartsPressAtThePressPointAndCancelOutToExactlyZero) {
    InputSystem input;
    const std::unique_ptr<InputActionAsset> set = InputActionAsset::Parse(CompositeModesJson, "Input/Composites.json", input);
    InputAction& normalized = *set->FindAction("Modes/Normalized");
    InputAction& digital = *set->FindAction("Modes/Digital");
    InputAction& analog = *set->FindAction("Modes/Analog");
    set->Enable();
    VirtualGamepad pad(input);
    struct Case {
        const char* what;
        float up, down;
        bool right;
        float2 normalized, digital, analog;
    };
    // The nearest float under the press point: one representable step is enough to turn a digital
    // part from 1 to 0, while Analog passes the value through.
    const float below = std::nextafter(DefaultPressPoint, 0.0f);
    // With up at the press point and right held, both digital parts count as 1: Digital keeps (1,
    // 1), which is longer than a unit, DigitalNormalized scales it to (0.707, 0.707), and Analog
    // takes the trigger's raw value as y beside the key's 1.
    const Case cases[] = {
        {"up at the press point", DefaultPressPoint, 0, false, {0, 1}, {0, 1}, {0, DefaultPressPoint}},
        {"up just below it", below, 0, false, {0, 0}, {0, 0}, {0, below}},
        {"up at the press point and right", DefaultPressPoint, 0, true, {Diagonal, Diagonal}, {1, 1}, {1, DefaultPressPoint}},
        {"up and down cancel out", 1, 1, false, {0, 0}, {0, 0}, {0, 0}},
        {"up and down at the press point cancel out", DefaultPressPoint, DefaultPressPoint, false, {0, 0}, {0, 0}, {0, 0}},
        {"up and down cancel, right stays", 1, 1, true, {1, 0}, {1, 0}, {1, 0}},
        {"nothing held", 0, 0, false, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pad and the keyboard live through the whole table, so each case sets all three
        // inputs, zeros included; otherwise a trigger from the previous row would stay pulled.
        pad->SetTrigger(GamepadTrigger::Right, c.up);
        pad->SetTrigger(GamepadTrigger::Left, c.down);
        input.GetKeyboard().SetKey(Key::D, c.right);
        // The first element spells out its type so that the list's element type can be deduced;
        // the two braced ones convert to it.
        for (const auto& [action, expected] : {std::pair<InputAction*, float2>{&normalized, c.normalized},
                                               {&digital, c.digital}, {&analog, c.analog}}) {
            const float2 value = action->ReadValue<float2>();
            EXPECT_TRUE(std::isfinite(value.x) && std::isfinite(value.y)) << action->Name();
            EXPECT_NEAR(value.x, expected.x, 1e-6f) << action->Name();
            EXPECT_NEAR(value.y, expected.y, 1e-6f) << action->Name();
        }
    }
}

// Started and performed come together when the value leaves zero, performed alone follows for
// later changes, and cancelled marks the return to zero. What counts is a change in the combined
// value, not in a key.
TEST(InputActions, ValueActionStartsPerformsOnEachChangeAndCancelsAtRest) {
    Fixture f;
    NoticeLog log;
    log.Watch(f.move);
    f.set->Enable();

    f.keys.SetKey(Key::W, true);
    EXPECT_EQ(log.Take(), (Strings{"Move started 0,1", "Move performed 0,1"}));
    f.keys.SetKey(Key::D, true);
    EXPECT_EQ(log.Take(), (Strings{"Move performed 0.707,0.707"}));
    f.keys.SetKey(Key::RightArrow, true);  // the same direction again: no change, no notice
    EXPECT_EQ(log.Take(), Strings{});
    f.keys.SetKey(Key::W, false);
    EXPECT_EQ(log.Take(), (Strings{"Move performed 1,0"}));
    // Releasing D changes nothing, since RightArrow still gives (1, 0); the single cancel comes
    // from the second release.
    f.keys.SetKey(Key::D, false);
    f.keys.SetKey(Key::RightArrow, false);
    EXPECT_EQ(log.Take(), (Strings{"Move cancelled 0,0"}));
}

// Bindings of one action compete by length and are not added up. The stick's (0.3, -0.4) has
// length 0.5 and the composite's (-1, 0) has length 1, so the key takes over while it is held.
TEST(InputActions, GamepadLeftStickDrivesMoveAndTheStrongestControlWins) {
    Fixture f;
    NoticeLog log;
    log.Watch(f.move);
    f.set->Enable();
    VirtualGamepad pad(f.input);

    pad->SetStick(GamepadStick::Left, {0.3f, -0.4f});
    EXPECT_EQ(log.Take(), (Strings{"Move started 0.3,-0.4", "Move performed 0.3,-0.4"}));
    pad->SetStick(GamepadStick::Right, {1.0f, 1.0f});  // not bound
    EXPECT_EQ(log.Take(), Strings{});

    f.keys.SetKey(Key::A, true);
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(-1.0f, 0.0f)) << "the key's full push beats the half-leaned stick";
    f.keys.SetKey(Key::A, false);
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.3f, -0.4f)) << "back to the stick";
    log.Take();

    // A pad pulled out mid-push must not leave the player walking.
    f.input.RemoveGamepad(pad.Device());
    // The stick was never centred, so this cancel comes from the device leaving, not from a change
    // of its controls.
    EXPECT_EQ(log.Take(), (Strings{"Move cancelled 0,0"}));
}

// Started marks leaving zero and performed marks reaching the press point, so a key that jumps
// from 0 to 1 gives both at once, while a slowly pulled trigger separates them.
TEST(InputActions, ButtonPerformsAtThePressPointAndEveryStartIsClosedByOneCancel) {
    Fixture f;
    NoticeLog log;
    log.Watch(f.fire);
    f.set->Enable();
    VirtualGamepad pad(f.input);

    f.keys.SetKey(Key::Space, true);
    EXPECT_TRUE(f.fire.IsPressed());
    f.keys.SetKey(Key::Space, false);
    EXPECT_EQ(log.Take(), (Strings{"Fire started 1,0", "Fire performed 1,0", "Fire cancelled 0,0"}));

    pad->SetTrigger(GamepadTrigger::Right, 0.3f);
    EXPECT_EQ(log.Take(), (Strings{"Fire started 0.3,0"}));
    pad->SetTrigger(GamepadTrigger::Right, 0.5f);
    EXPECT_EQ(log.Take(), (Strings{"Fire performed 0.5,0"}));
    pad->SetTrigger(GamepadTrigger::Right, 0.9f);
    EXPECT_EQ(log.Take(), Strings{}) << "held past the press point is one press";
    // Falling back through the press point closes the press, but 0.2 is still off rest, so a new
    // start opens in the same change. The final zero then cancels that second start, which keeps
    // starts and cancels paired.
    pad->SetTrigger(GamepadTrigger::Right, 0.2f);
    EXPECT_EQ(log.Take(), (Strings{"Fire cancelled 0,0", "Fire started 0.2,0"}));
    pad->SetTrigger(GamepadTrigger::Right, 0.0f);
    EXPECT_EQ(log.Take(), (Strings{"Fire cancelled 0,0"}));
    EXPECT_FALSE(f.fire.ReadValue<bool>());
}

// A pass-through action does not pick the strongest control. A change is reported as performed
// with the changed control's own value, and so is a release, which reads "performed 0,0" instead
// of "cancelled".
TEST(InputActions, PassThroughReportsEveryChangeOfEveryBoundControl) {
    Fixture f;
    f.set->Enable();
    NoticeLog log;
    log.Watch(f.point);
    log.Watch(f.click);
    Touchscreen& touch = f.input.GetTouchscreen();

    // A new touch changes both position and contact, so it gives a Point notice and then a Click
    // notice. Moving gives Point alone, releasing gives Click alone.
    touch.Press(7, {10.0f, 20.0f});
    touch.Press(9, {30.0f, 40.0f});
    touch.Move(7, {11.0f, 21.0f});
    touch.Release(9);
    f.input.GetMouse().SetPosition({5.0f, 6.0f});
    f.input.GetMouse().SetButton(MouseButton::Left, true);
    EXPECT_EQ(log.Take(), (Strings{"Point performed 10,20", "Click performed 1,0", "Point performed 30,40",
                                   "Click performed 1,0", "Point performed 11,21", "Click performed 0,0",
                                   "Point performed 5,6", "Click performed 1,0"}));
    // Finger 7 is still down at (11, 21), but the mouse changed last and its value is the one
    // kept.
    EXPECT_EQ(f.point.ReadValue<float2>(), float2(5.0f, 6.0f));
}

TEST(InputActions, InitialStateCheckReportsWhatIsHeldAtEnableOthersWaitForAChange) {
    Fixture f;
    NoticeLog log;
    log.Watch(f.move);
    log.Watch(f.fire);
    log.Watch(f.point);
    // These changes happen while the actions are disabled and reach no handler; the look taken at
    // Enable() is what reveals them, for Move and Point but not for Fire.
    f.keys.SetKey(Key::W, true);
    f.keys.SetKey(Key::Space, true);
    f.input.GetMouse().SetPosition({3.0f, 4.0f});

    f.set->Enable();
    EXPECT_EQ(log.Take(), (Strings{"Move started 0,1", "Move performed 0,1", "Point performed 3,4"}));

    f.keys.SetKey(Key::Space, false);
    EXPECT_EQ(log.Take(), Strings{}) << "a release of a press it never saw is nothing to report";
    f.keys.SetKey(Key::Space, true);
    EXPECT_EQ(log.Take(), (Strings{"Fire started 1,0", "Fire performed 1,0"}));
}

// An action in progress is closed with a cancel and its value drops to zero, even though the key
// itself stays down.
TEST(InputActions, DisablingCancelsWhatIsInProgressAndSilencesTheMap) {
    Fixture f;
    NoticeLog log;
    log.Watch(f.move);
    log.Watch(f.point);
    f.set->Enable();
    EXPECT_TRUE(f.set->Enabled());
    f.keys.SetKey(Key::D, true);
    log.Take();

    f.set->FindActionMap("Player")->Disable();
    // The UI map is still on, yet the set reports false: one disabled map is enough for that.
    EXPECT_FALSE(f.set->Enabled());
    EXPECT_EQ(log.Take(), (Strings{"Move cancelled 0,0"}));
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.0f));
    f.keys.SetKey(Key::A, true);
    f.input.GetMouse().SetPosition({1.0f, 1.0f});
    EXPECT_EQ(log.Take(), (Strings{"Point performed 1,1"})) << "the other map still listens";

    f.set->Disable();
    EXPECT_EQ(log.Take(), (Strings{"Point cancelled 0,0"}));
    f.input.GetMouse().SetPosition({2.0f, 2.0f});
    EXPECT_EQ(log.Take(), Strings{});
    f.set->Enable();  // D and A held: they cancel out, so Move stays at rest
    // The mouse moved to (2, 2) while nothing listened, and the check at Enable() picks up that
    // present position.
    EXPECT_EQ(log.Take(), (Strings{"Point performed 2,2"}));
}

// The mask selects bindings by group and the device list selects devices; a control has to pass
// both. Changing either one shows in the value at once, without a new device event.
TEST(InputActions, BindingMaskAndDeviceListNarrowWhatTheSetHears) {
    Fixture f;
    f.set->Enable();
    VirtualGamepad first(f.input), second(f.input);

    f.set->SetBindingMask("Gamepad");
    f.keys.SetKey(Key::W, true);
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.0f)) << "keyboard bindings are outside the mask";
    first->SetStick(GamepadStick::Left, {0.5f, 0.0f});
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.5f, 0.0f));

    f.set->SetDevices(std::vector<InputDevice*>{&second.Device()});
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.0f)) << "only the second pad counts now";
    second->SetStick(GamepadStick::Left, {0.0f, -0.25f});
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.0f, -0.25f));

    // An empty optional lifts a restriction. W has been down since the mask was on, so candidates
    // of length 1, 0.5 and 0.25 now compete, and W wins without being pressed again.
    f.set->SetDevices(std::nullopt);
    f.set->SetBindingMask(std::nullopt);
    EXPECT_EQ(f.move.ReadValue<float2>(), float2(0.0f, 1.0f)) << "all back: W is the strongest";
}

TEST(InputActions, HandlersMayDisableTheirMapOrChangeDevicesWhileNoticesGoOut) {
    Fixture f;
    NoticeLog log;
    log.Watch(f.move);
    log.Watch(f.fire);
    using Handler = Core::Delegate<void(const InputCallbackContext&)>;
    // Firing presses W from inside the notice; that change is looked at once Fire's are out.
    f.fire.Performed.Add(Handler::FromCallable([&](const InputCallbackContext&) { f.keys.SetKey(Key::W, true); }));
    f.set->Enable();
    f.keys.SetKey(Key::Space, true);
    EXPECT_EQ(log.Take(), (Strings{"Fire started 1,0", "Fire performed 1,0", "Move started 0,1", "Move performed 0,1"}));

    // Moving right shuts the player's map from the notice itself.
    f.move.Performed.Add(Handler::FromCallable([&](const InputCallbackContext& c) {
        // W gives x = 0 and passes by; D gives x = 1 and closes the map.
        if (c.Value.x > 0.5f) f.set->FindActionMap("Player")->Disable();
    }));
    f.keys.SetKey(Key::W, false);
    f.keys.SetKey(Key::D, true);
    // Space has been held since the first half, so disabling the map also has to cancel Fire,
    // after Move's own cancel.
    EXPECT_EQ(log.Take(), (Strings{"Move cancelled 0,0", "Move started 1,0", "Move performed 1,0", "Move cancelled 0,0",
                                   "Fire cancelled 0,0"}));
    EXPECT_FALSE(f.move.Enabled());
}

TEST(InputActions, AHandlerThatRemovesAGamepadEndsTheLookAtItsOtherControls) {
    InputSystem input;
    auto set = InputActionAsset::Parse(R"({ "name": "Pad", "maps": [ { "name": "UI",
        "actions": [ { "name": "Buttons", "type": "PassThrough", "valueType": "Button" } ],
        "bindings": [ { "action": "Buttons", "path": "<Gamepad>/buttonSouth" },
                      { "action": "Buttons", "path": "<Gamepad>/buttonEast" } ] } ] })",
                                       "Input/Pad.json", input);
    Gamepad& pad = input.AddGamepad();
    InputAction& buttons = *set->FindAction("Buttons");
    NoticeLog log;
    log.Watch(buttons);
    using Handler = Core::Delegate<void(const InputCallbackContext&)>;
    // Reacts to releases alone, as a press carries 1. The check for an empty list keeps a second
    // release notice from removing a pad that is already gone.
    buttons.Performed.Add(Handler::FromCallable([&](const InputCallbackContext& c) {
        if (c.Value.x == 0.0f && !input.Gamepads().empty()) input.RemoveGamepad(pad);
    }));
    set->Enable();
    pad.SetButton(GamepadButton::South, true);
    pad.SetButton(GamepadButton::East, true);
    log.Take();

    // Both buttons let go at once; the first notice takes the pad away, and the second button
    // must not be read from it any more.
    pad.Reset();
    EXPECT_EQ(log.Take(), (Strings{"Buttons performed 0,0"}));
    EXPECT_TRUE(input.Gamepads().empty());
}

// A pass-through action reports a normal release as performed with zero. When the device that gave
// its value is removed there is no release to report, so the action is cancelled instead.
TEST(InputActions, APassThroughWhoseControlLeavesMidPressIsCancelled) {
    InputSystem input;
    auto set = InputActionAsset::Parse(R"({ "name": "Pad", "maps": [ { "name": "UI",
        "actions": [ { "name": "Submit", "type": "PassThrough", "valueType": "Button" } ],
        "bindings": [ { "action": "Submit", "path": "<Gamepad>/buttonSouth" },
                      { "action": "Submit", "path": "<Keyboard>/enter" } ] } ] })",
                                       "Input/Pad.json", input);
    InputAction& submit = *set->FindAction("Submit");
    NoticeLog log;
    log.Watch(submit);
    set->Enable();
    {
        // The end of this block destroys the pad, which takes it out of the system with South
        // still down.
        VirtualGamepad pad(input);
        pad->SetButton(GamepadButton::South, true);
        EXPECT_EQ(log.Take(), (Strings{"Submit performed 1,0"}));
    }
    EXPECT_EQ(log.Take(), (Strings{"Submit cancelled 0,0"})) << "a pad pulled out mid-press must not hold the press";
    EXPECT_EQ(submit.Phase(), InputActionPhase::Waiting);
    EXPECT_EQ(submit.ReadValue<float>(), 0.0f);

    // A device that did not give the value may come and go without a word.
    input.GetKeyboard().SetKey(Key::Enter, true);
    { VirtualGamepad other(input); }
    EXPECT_EQ(log.Take(), (Strings{"Submit performed 1,0"}));
    EXPECT_EQ(submit.ReadValue<float>(), 1.0f);
}

// The type asked for must fit the declared one: a Vector2 action does not yield its x or its
// length as a float, and a button does not widen to a vector.
TEST(InputActions, ReadingAnActionAsAnotherTypeThrowsNamingIt) {
    Fixture f;
    f.set->Enable();
    try {
        (void)f.move.ReadValue<float>();
        FAIL() << "expected a throw";
    } catch (const Core::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("'Player/Move' holds Vector2"), std::string::npos) << e.what();
    }
    EXPECT_THROW((void)f.fire.ReadValue<float2>(), Core::InvalidOperationException);
}

TEST(InputActionAsset, BadFilesAreRefusedNamingTheFileAndTheEntry) {
    // Wraps the fragments in an otherwise valid file, with one map "Player" and one scheme whose
    // group is "Pad". That group is why a binding in group "Gamepad" is refused below.
    auto withMap = [](const std::string& actions, const std::string& bindings) {
        return R"({ "name": "Bad", "maps": [ { "name": "Player", "actions": [ )" + actions + R"( ], "bindings": [ )" +
               bindings + R"( ] } ], "controlSchemes": [ { "name": "Pad", "bindingGroup": "Pad" } ] })";
    };
    const std::string move = R"({ "name": "Move", "type": "Value", "valueType": "Vector2" })";
    struct Case {
        std::string json;
        std::string expected;
    };
    // Errors give a path to the entry: maps and actions appear by name, bindings and parts by
    // index, as in maps[Player].bindings[0].parts[0].part.
    const std::vector<Case> cases = {
        {"[1, 2]", "expected an object, got an array"},
        {R"({ "maps": [] })", "field 'name': missing"},
        {withMap(R"({ "name": "Move", "type": "Valu", "valueType": "Vector2" })", ""),
         "field 'maps[Player].actions[Move].type': unknown action type 'Valu'"},
        {withMap(R"({ "name": "Move", "type": "Value", "valueType": "Vector4" })", ""),
         "field 'maps[Player].actions[Move].valueType': unknown value type 'Vector4'"},
        {withMap(move + "," + move, ""), "field 'maps[Player].actions[Move]': a second action named 'Move'"},
        {withMap(move, R"({ "action": "Jump", "path": "<Keyboard>/space" })"),
         "field 'maps[Player].bindings[0].action': map 'Player' has no action 'Jump'"},
        {withMap(move, R"({ "action": "Move", "path": "<Keybaord>/w" })"),
         "field 'maps[Player].bindings[0].path': control path '<Keybaord>/w' names an unknown device 'Keybaord'"},
        {withMap(move, R"({ "action": "Move", "path": "<Keyboard>/ww" })"),
         "field 'maps[Player].bindings[0].path': 'ww' is no control of Keyboard"},
        {withMap(move, R"({ "action": "Move", "path": "<Gamepad>/leftStick", "groups": "Gamepad" })"),
         "field 'maps[Player].bindings[0].groups': binding group 'Gamepad' belongs to no control scheme"},
        {withMap(move, R"({ "action": "Move", "composite": "2DVector", "parts": [ { "part": "forward", "path": "<Keyboard>/w" } ] })"),
         "field 'maps[Player].bindings[0].parts[0].part': unknown part 'forward'"},
        {withMap(move, R"({ "action": "Move", "composite": "Stick", "parts": [] })"),
         "field 'maps[Player].bindings[0].composite': unknown composite 'Stick'"},
        {withMap(move, R"({ "action": "Move", "path": "<Gamepad>/leftStick", "interactions": "hold" })"),
         "field 'maps[Player].bindings[0].interactions': unknown member"},
        {withMap(move, R"({ "action": "Move", "path": "*/{Jump}" })"), "'{Jump}' is no control of any device"},
    };
    InputSystem input;
    for (const Case& c : cases) {
        try {
            InputActionAsset::Parse(c.json, "Input/Bad.json", input);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const Scenes::AssetError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match nowhere but at the start, so the
            // message has to begin with the file name.
            EXPECT_EQ(message.rfind("Input/Bad.json", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message << "\n  expected: " << c.expected;
        }
    }
    EXPECT_THROW(InputActionAsset::Load("NoSuchActions", input), Scenes::AssetError);
}

// Devices the parser knows but the system does not supply differ from misspelt ones: the file
// loads and the bindings stay listed, they just give no value.
TEST(InputActionAsset, KnownDevicesWithoutADriverStayBoundAndNeverActuate) {
    InputSystem input;
    auto set = InputActionAsset::Parse(R"({ "name": "Xr", "maps": [ { "name": "UI",
        "actions": [ { "name": "Click", "type": "PassThrough", "valueType": "Button", "initialStateCheck": true } ],
        "bindings": [ { "action": "Click", "path": "<XRController>/trigger" }, { "action": "Click", "path": "<Pen>/tip" } ] } ] })",
                                       "Input/Xr.json", input);
    InputAction& click = *set->FindAction("Click");
    EXPECT_EQ(click.Bindings().size(), 2u);
    NoticeLog log;
    log.Watch(click);
    set->Enable();
    // The mouse is bound to nothing here. With initialStateCheck on, the empty log covers both the
    // look at Enable() and this later change.
    input.GetMouse().SetButton(MouseButton::Left, true);
    EXPECT_EQ(log.Take(), Strings{});
}

}  // namespace
