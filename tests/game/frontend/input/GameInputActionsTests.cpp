/*
 * Runs the generated input actions and the reader on top of them against simulated devices. The
 * first two tests flatten the loaded asset into strings and compare them with fixed tables, so an
 * added, lost or reordered entry fails. The others build an InputSystem first, then the actions or
 * the reader, change key, stick or touch state and read the result back at once. One test writes
 * faulty asset files to a temporary root and checks which field the load error names.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualGamepad.h"
#include "game/frontend/input/GameInputActions.h"
#include "game/frontend/input/NewInputReader.h"
#include "engine/scene/AssetError.h"
#include "tests/game/TempAssetRoot.h"

namespace {

using namespace Velmora;
using namespace Velmora::Input;
using Velmora::Inputs::GameInputActions;
using Velmora::Inputs::NewInputReader;
using Strings = std::vector<std::string>;

// A value outside the enumerators falls through to "?", which matches no expected line and so
// shows up as a readable difference.
const char* TypeName(InputActionType type) {
    switch (type) {
        case InputActionType::Value: return "value";
        case InputActionType::Button: return "button";
        case InputActionType::PassThrough: return "pass-through";
    }
    return "?";
}

TEST(GameInputActions, TheAssetHoldsExactlyTheGamesMapsActionsAndSchemes) {
    InputSystem input;
    GameInputActions actions(input);
    const InputActionAsset& asset = actions.Asset();
    EXPECT_EQ(asset.Name(), "GameInputActions");

    // map/action: kind, value type, initial state check
    Strings found;
    // Entries are collected in the asset's own order and compared as a whole list, so order counts
    // as well as content. Move, for example, becomes "Player/Move: value Vector2 checked"; the
    // last word appears only when the initial state check is on.
    for (const auto& map : asset.Maps())
        for (const auto& action : map->Actions())
            found.push_back(map->Name() + "/" + action->Name() + ": " + TypeName(action->Type()) + " " +
                            std::string(ValueTypeName(action->ExpectedValueType())) +
                            (action->InitialStateCheck() ? " checked" : ""));
    EXPECT_EQ(found, (Strings{
                         "Player/Move: value Vector2 checked",
                         "UI/Navigate: pass-through Vector2",
                         "UI/Submit: button Button",
                         "UI/Cancel: button Button",
                         "UI/Point: pass-through Vector2 checked",
                         "UI/Click: pass-through Button checked",
                         "UI/RightClick: pass-through Button",
                         "UI/MiddleClick: pass-through Button",
                         "UI/ScrollWheel: pass-through Vector2",
                         "UI/TrackedDevicePosition: pass-through Vector3",
                         "UI/TrackedDeviceOrientation: pass-through Quaternion",
                     }));

    Strings schemes;
    for (const InputControlScheme& scheme : asset.ControlSchemes()) {
        std::string line = scheme.Name + " [" + scheme.BindingGroup + "]";
        // An optional device would get a "?" after its path. No expected line has one, so every
        // device listed by a scheme must be required.
        for (const auto& device : scheme.Devices) line += " " + device.ControlPath + (device.IsOptional ? "?" : "");
        schemes.push_back(line);
    }
    EXPECT_EQ(schemes, (Strings{"Keyboard&Mouse [Keyboard&Mouse] <Keyboard> <Mouse>", "Gamepad [Gamepad] <Gamepad>",
                                "Touch [Touch] <Touchscreen>", "Joystick [Joystick] <Joystick>", "XR [XR] <XRController>"}));
    // Compares addresses, not names: the accessor must hand out the asset's own scheme object
    // rather than a copy of it.
    EXPECT_EQ(&actions.KeyboardMouseScheme(), &asset.ControlSchemes()[0]);
    EXPECT_EQ(actions.GamepadScheme().Name, "Gamepad");
    EXPECT_EQ(actions.TouchScheme().Name, "Touch");
    EXPECT_EQ(actions.JoystickScheme().Name, "Joystick");
    EXPECT_EQ(actions.XRScheme().Name, "XR");
}

TEST(GameInputActions, BindingsFollowTheTable) {
    InputSystem input;
    GameInputActions actions(input);
    // action -> "name(composite) [groups] paths..."
    auto describe = [](const InputAction& action) {
        Strings lines;
        for (const InputBinding& b : action.Bindings()) {
            // A composite has no single path of its own to show, so its name and kind stand in for
            // it and its parts follow after the groups. The keyboard composite starts
            // "WASD(2DVector) [Keyboard&Mouse] up=<Keyboard>/w", while a plain binding is just
            // "<Mouse>/scroll []".
            std::string line = b.IsComposite() ? b.Name + "(" + b.Composite + ")" : b.Path;
            line += " [" + b.Groups + "]";
            for (const InputBindingPart& part : b.Parts) line += " " + part.Part + "=" + part.Path;
            lines.push_back(line);
        }
        return lines;
    };
    const std::string all = "[Keyboard&Mouse;Gamepad;Touch;Joystick;XR]";
    // Starts with a space because it is appended directly behind the closing bracket of the
    // groups. Each direction occurs twice, once for the letter key and once for the arrow key, and
    // the parts must come in this order.
    const std::string keys =
        " up=<Keyboard>/w up=<Keyboard>/upArrow down=<Keyboard>/s down=<Keyboard>/downArrow left=<Keyboard>/a "
        "left=<Keyboard>/leftArrow right=<Keyboard>/d right=<Keyboard>/rightArrow";
    // The map sorts by action name, which does not matter since each action is looked up on its
    // own. Within an action the order of the bindings is part of the expectation. An action left
    // out here would go unchecked, so a new one needs a row in this table too.
    const std::map<std::string, Strings> expected = {
        {"Player/Move", {"<Gamepad>/leftStick [Gamepad]", "WASD(2DVector) [Keyboard&Mouse]" + keys}},
        {"UI/Navigate",
         {"Gamepad(2DVector) [Gamepad] up=<Gamepad>/leftStick/up up=<Gamepad>/rightStick/up down=<Gamepad>/leftStick/down "
          "down=<Gamepad>/rightStick/down left=<Gamepad>/leftStick/left left=<Gamepad>/rightStick/left "
          "right=<Gamepad>/leftStick/right right=<Gamepad>/rightStick/right",
          "<Gamepad>/dpad [Gamepad]",
          "Joystick(2DVector) [Joystick] up=<Joystick>/stick/up down=<Joystick>/stick/down left=<Joystick>/stick/left "
          "right=<Joystick>/stick/right",
          "Keyboard(2DVector) [Keyboard&Mouse]" + keys}},
        {"UI/Submit", {"*/{Submit} " + all}},
        {"UI/Cancel", {"*/{Cancel} " + all}},
        {"UI/Point",
         {"<Mouse>/position [Keyboard&Mouse]", "<Pen>/position [Keyboard&Mouse]", "<Touchscreen>/touch*/position [Touch]"}},
        {"UI/Click",
         {"<Mouse>/leftButton [Keyboard&Mouse]", "<Pen>/tip [Keyboard&Mouse]", "<Touchscreen>/touch*/press [Touch]",
          "<XRController>/trigger [XR]"}},
        {"UI/RightClick", {"<Mouse>/rightButton []"}},
        {"UI/MiddleClick", {"<Mouse>/middleButton []"}},
        {"UI/ScrollWheel", {"<Mouse>/scroll []"}},
        {"UI/TrackedDevicePosition", {"<XRController>/devicePosition [XR]"}},
        {"UI/TrackedDeviceOrientation", {"<XRController>/deviceRotation [XR]"}},
    };
    for (const auto& [name, lines] : expected) {
        const InputAction* action = actions.FindAction(name);
        // Must be fatal, since the next line dereferences the pointer.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(describe(*action), lines) << name;
    }
}

TEST(GameInputActions, TheGamesControlsDriveTheirActions) {
    InputSystem input;
    GameInputActions actions(input);
    actions.Enable();
    VirtualGamepad pad(input);

    input.GetKeyboard().SetKey(Key::Enter, true);
    EXPECT_TRUE(actions.UI().Submit().IsPressed());
    pad->SetButton(GamepadButton::East, true);
    EXPECT_TRUE(actions.UI().Cancel().IsPressed());
    pad->SetButton(GamepadButton::DpadLeft, true);
    EXPECT_EQ(actions.UI().Navigate().ReadValue<float2>(), float2(-1.0f, 0.0f));
    // Dpad left is still held here. The result (0, 1) therefore shows two things: 0.9 on the stick
    // counts as a full 1 through the composite, and the bindings are not added up, which would
    // give (-1, 1).
    pad->SetStick(GamepadStick::Right, {0.0f, 0.9f});
    EXPECT_EQ(actions.UI().Navigate().ReadValue<float2>(), float2(0.0f, 1.0f)) << "the stick composite reads digital";

    input.GetTouchscreen().Press(3, {12.0f, 34.0f});
    EXPECT_EQ(actions.UI().Point().ReadValue<float2>(), float2(12.0f, 34.0f));
    EXPECT_TRUE(actions.UI().Click().ReadValue<bool>());
    input.GetMouse().AddScroll({0.0f, -1.0f});
    EXPECT_EQ(actions.UI().ScrollWheel().ReadValue<float2>(), float2(0.0f, -1.0f));
    input.GetMouse().SetButton(MouseButton::Middle, true);
    EXPECT_TRUE(actions.UI().MiddleClick().ReadValue<bool>());

    // With the mask set, only bindings whose groups include Gamepad count, so holding D gives Move
    // nothing.
    actions.SetBindingMask("Gamepad");
    input.GetKeyboard().SetKey(Key::D, true);
    EXPECT_EQ(actions.Player().Move().ReadValue<float2>(), float2(0.0f)) << "only the gamepad scheme now";
    // D is still down from before. Lifting the mask must make Move read it without a new key
    // event.
    actions.SetBindingMask(std::nullopt);
    EXPECT_EQ(actions.Player().Move().ReadValue<float2>(), float2(1.0f, 0.0f));

    actions.Player().Disable();
    EXPECT_FALSE(actions.Player().Enabled());
    EXPECT_TRUE(actions.UI().Enabled());
}

// Records each Move callback as its name and the phase number, such as "first 1". It keeps only a
// pointer to the journal, which therefore has to outlive the receiver.
struct PlayerReceiver : GameInputActions::IPlayerActions {
    std::string name;
    Strings* journal;
    PlayerReceiver(std::string n, Strings& j) : name(std::move(n)), journal(&j) {}
    void OnMove(const InputCallbackContext& context) override {
        journal->push_back(name + " " + std::to_string(int(context.Phase)));
    }
};

TEST(GameInputActions, AFileLackingWhatTheGameReadsIsAnAssetError) {
    // A valid Move entry, so that the case using it can fail only for the lacking UI map.
    const std::string move = R"({"name": "Move", "type": "Value", "valueType": "Vector2"})";
    struct Case {
        std::string maps;
        std::string field;
    };
    // Each row pairs the maps of a broken file with the field the error must name. In the third
    // row both maps are empty of actions, and the error names Player's Move, not anything in UI.
    const std::vector<Case> cases = {
        {R"([{"name": "UI", "actions": []}])", "maps[Player]"},
        {R"([{"name": "Player", "actions": [)" + move + "]}]", "maps[UI]"},
        {R"([{"name": "Player", "actions": []}, {"name": "UI", "actions": []}])", "maps[Player].actions[Move]"},
        // The reader takes Move as a vector: any other type would only fail at the first key press.
        {R"([{"name": "Player", "actions": [{"name": "Move", "type": "Value", "valueType": "Button"}]}, {"name": "UI", "actions": []}])",
         "maps[Player].actions[Move].valueType"},
    };
    for (const Case& c : cases) {
        // Each case gets a temporary root of its own, and the file has to be written before the
        // actions are constructed, as their constructor does the loading.
        Tests::TempAssetRoot assets;
        assets.Write("Input/GameInputActions.json", R"({"name": "GameInputActions", "maps": )" + c.maps + "}");
        InputSystem input;
        try {
            GameInputActions actions(input);
            // Reached only if the constructor did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.field << ": loaded";
        } catch (const Scenes::AssetError& e) {
            EXPECT_EQ(e.Where().File, "Input/GameInputActions.json") << e.what();
            EXPECT_EQ(e.Where().Field, c.field) << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.field << ": " << e.what();
        }
    }
}

TEST(GameInputActions, CallbackReceiversAreAddedOnceRemovedAndReplaced) {
    InputSystem input;
    GameInputActions actions(input);
    actions.Enable();
    Strings journal;
    PlayerReceiver first("first", journal), second("second", journal);
    Keyboard& keys = input.GetKeyboard();

    actions.Player().AddCallbacks(&first);
    // Adding the same receiver again and adding null must both have no effect; otherwise the
    // journal below would hold more than one entry per phase.
    actions.Player().AddCallbacks(&first);
    actions.Player().AddCallbacks(nullptr);
    keys.SetKey(Key::W, true);
    EXPECT_EQ(journal, (Strings{"first 1", "first 2"})) << "started and performed, once each";
    journal.clear();

    actions.Player().AddCallbacks(&second);
    // Replaces the whole set of receivers, so first drops out. Second was already added, yet it
    // must still hear the release only once.
    actions.Player().SetCallbacks(&second);
    keys.SetKey(Key::W, false);
    EXPECT_EQ(journal, (Strings{"second 3"}));
    journal.clear();

    actions.Player().RemoveCallbacks(&second);
    keys.SetKey(Key::W, true);
    EXPECT_EQ(journal, Strings{});
}

TEST(NewInputReader, MoveBecomesAGroundDirectionAndLettingGoStops) {
    InputSystem input;
    NewInputReader reader;  // on the current system
    Keyboard& keys = input.GetKeyboard();
    EXPECT_EQ(reader.Direction(), float3(0.0f));

    keys.SetKey(Key::W, true);
    // The action's two axes land on the ground plane: its x stays x, its y becomes z, and the
    // height stays 0. W reads (0, 1) and so gives (0, 0, 1).
    EXPECT_EQ(reader.Direction(), float3(0.0f, 0.0f, 1.0f));
    keys.SetKey(Key::RightArrow, true);
    // Two keys at right angles give a direction of length 1, not 1.414: each component is 1 /
    // sqrt(2), about 0.7071.
    EXPECT_NEAR(reader.Direction().x, 0.70710678f, 1e-6f);
    EXPECT_EQ(reader.Direction().y, 0.0f);
    EXPECT_NEAR(reader.Direction().z, 0.70710678f, 1e-6f);
    keys.SetKey(Key::W, false);
    keys.SetKey(Key::RightArrow, false);
    EXPECT_EQ(reader.Direction(), float3(0.0f));

    // The pad joins after the reader was made, and the reader must pick it up all the same. Stick
    // values pass through unnormalised, so a half push stays a half push.
    VirtualGamepad pad(input);
    pad->SetStick(GamepadStick::Left, {-0.5f, 0.25f});
    EXPECT_EQ(reader.Direction(), float3(-0.5f, 0.0f, 0.25f));
    pad->SetStick(GamepadStick::Left, {0.0f, 0.0f});
    EXPECT_EQ(reader.Direction(), float3(0.0f));
}

TEST(NewInputReader, NeedsAnInputSystem) {
    // The throw below proves something only when no system is current, so one left alive by
    // another test has to stop this test here.
    ASSERT_EQ(InputSystem::Current(), nullptr);
    EXPECT_THROW(NewInputReader reader, Core::InvalidOperationException);
}

}  // namespace
