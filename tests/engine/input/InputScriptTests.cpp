// Input scripts: what the format accepts and refuses, and a replay reaching the devices at the
// times the script gives, taps released a frame later, waits held until their element takes
// input, and repeating steps.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/InputSystem.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Input;

// Covers the forms a step can take: an absolute time, "+" for a time counted from the step before,
// "every" for a repeat, and a target given as numbers or as an "@" path. Comments and blank lines
// make no step.
TEST(InputScriptFormat, ReadsEveryKindOfStep) {
    const InputScript script = InputScript::Parse(R"(
        # a comment, and a blank line follow

        0.5   key down w          # a key held
        +1    key up w
        2     pad tap buttonSouth
        2     pad stick right -0.5 1
        +0    pad trigger left 0.75
        3     mouse tap 640 360
        3     mouse move @Canvas/Panel/Button
        3     touch 2 down @Canvas/Panel
        +0    wait @Canvas/Panel/Button
        4     every 0.5 key tap enter
    )", "sample");
    const std::vector<InputScriptStep>& steps = script.Steps();
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].Line, 4);
    EXPECT_EQ(steps[0].When, 0.5);
    EXPECT_EQ(steps[0].Key, Key::W);
    EXPECT_EQ(steps[0].Do, InputScriptStep::Action::Down);
    EXPECT_TRUE(steps[1].Relative);
    EXPECT_EQ(steps[2].Button, GamepadButton::South);
    EXPECT_EQ(steps[2].Do, InputScriptStep::Action::Tap);
    EXPECT_TRUE(steps[3].Right);
    EXPECT_EQ(steps[3].Value, float2(-0.5f, 1.0f));
    EXPECT_EQ(steps[4].On, InputScriptStep::Device::PadTrigger);
    EXPECT_EQ(steps[5].Position, float2(640, 360));
    EXPECT_EQ(steps[6].Element, "Canvas/Panel/Button");
    EXPECT_EQ(steps[7].Finger, 2);
    EXPECT_EQ(steps[8].On, InputScriptStep::Device::Wait);
    EXPECT_EQ(steps[9].Every, 0.5);
    EXPECT_EQ(steps[9].Key, Key::Enter);
}

TEST(InputScriptFormat, AMistakeIsRefusedNamingTheScriptAndTheLine) {
    struct Case {
        std::string line;
        std::string mentions;
    };
    // Each case holds one mistake, and the expected text is the part of the message that points to
    // it. "mouse tap 12" has an x and stops, so y is what is missing; "every 0" is refused because
    // a repeat needs a period above zero.
    for (const Case& c : {Case{"1 key down shift", "unknown key 'shift'"}, Case{"soon key down w", "'soon'"},
                          Case{"-1 key down w", "'-1'"}, Case{"1 pad down buttonNowhere", "buttonNowhere"},
                          Case{"1 pad stick middle 0 0", "left or right"}, Case{"1 mouse move", "a position"},
                          Case{"1 mouse tap 12", "the position's y"}, Case{"1 wait Canvas/Panel", "@path"},
                          Case{"1 every 0 key tap w", "above 0"}, Case{"1 every 1 wait @Panel", "cannot repeat"},
                          Case{"1 key tap w now", "'now' at the end"}, Case{"1 fly", "unknown step 'fly'"},
                          Case{"1 touch -1 tap 0 0", "whole number"}}) {
        try {
            InputScript::Parse("# first line\n" + c.line, "mine.txt");
            ADD_FAILURE() << "accepted " << c.line;
        } catch (const std::invalid_argument& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("input script 'mine.txt' line 2"), std::string::npos) << what;
            EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
        }
    }
    EXPECT_THROW(InputScript::Load("/nonexistent/script.txt"), std::invalid_argument);
}

// A replay on a run of 10 frames a second, with elements a test places and shows.
class InputScriptReplay : public ::testing::Test {
protected:
    // Replaces any earlier replay. The lookup reads the elements map whenever the player asks, so
    // a test can add an element or change its TakesInput after calling Play(); an empty optional
    // tells the player that there is no such element.
    void Play(const std::string& text) {
        player.emplace(input, InputScript::Parse(text, "test"), [this](std::string_view path) -> std::optional<ScriptElement> {
            const auto found = elements.find(std::string(path));
            if (found == elements.end()) return std::nullopt;
            return found->second;
        });
    }
    // Runs frames up to `until` seconds, calling `each` after every step with the time.
    template <class F>
    void RunUntil(double until, F&& each) {
        // Time carries on from the previous call: after RunUntil(1.0) the next frame is 1.1. The
        // 1e-9 keeps the final frame in when repeated adding of 0.1 lands a hair above the limit.
        for (; now <= until + 1e-9; now += 0.1) {
            player->Step(now);
            each(now);
        }
    }
    void RunUntil(double until) {
        RunUntil(until, [](double) {});
    }

    // Comes before the player so that it outlives it; the player takes its scripted pad out of
    // this system when destroyed.
    InputSystem input;
    std::map<std::string, ScriptElement> elements;
    std::optional<InputScriptPlayer> player;
    double now = 0.0;
};

TEST_F(InputScriptReplay, StepsReachTheDevicesAtTheirTimesAndTapsReleaseAFrameLater) {
    Play(R"(
        0.3  key down w
        +0.2 key up w
        1    mouse tap 100 200
        1.5  pad tap buttonSouth
        1.5  pad stick left 0 1
    )");
    std::vector<std::string> seen;
    // Times are rounded to frame numbers because ten additions of 0.1 give slightly less than 1,
    // and a plain cast of t * 10 would turn that into 9.
    RunUntil(2.0, [&](double t) {
        if (input.GetKeyboard().IsPressed(Key::W)) seen.push_back("w " + std::to_string(int(t * 10 + 0.5)));
        if (input.GetMouse().IsPressed(MouseButton::Left)) seen.push_back("click " + std::to_string(int(t * 10 + 0.5)));
        if (!input.Gamepads().empty() && input.Gamepads().front()->IsPressed(GamepadButton::South))
            seen.push_back("south " + std::to_string(int(t * 10 + 0.5)));
    });
    // W goes down at 0.3 and up at 0.3 + 0.2 = 0.5, so frames 3 and 4 see it held. A tap is seen
    // in a single frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"w 3", "w 4", "click 10", "south 15"}));
    EXPECT_EQ(input.GetMouse().Position(), float2(100, 200));
    ASSERT_EQ(input.Gamepads().size(), 1u) << "one scripted pad for every pad step";
    EXPECT_EQ(input.Gamepads().front()->Stick(GamepadStick::Left), float2(0, 1));
    EXPECT_TRUE(player->Finished());
    player.reset();
    EXPECT_TRUE(input.Gamepads().empty()) << "the scripted pad goes with the replay";
}

TEST_F(InputScriptReplay, AWaitHoldsTheStepsAfterItUntilItsElementTakesInput) {
    elements["Panel/Slot"] = {{400, 300}, false};
    Play(R"(
        0    wait @Panel/Slot
        +0.2 touch 1 tap @Panel/Slot
    )");
    RunUntil(1.0);
    EXPECT_FALSE(input.GetTouchscreen().SlotOf(1).has_value());
    EXPECT_FALSE(player->Finished());
    elements["Panel/Slot"].TakesInput = true;
    std::vector<double> down;
    RunUntil(2.0, [&](double t) {
        if (input.GetTouchscreen().SlotOf(1)) down.push_back(t);
    });
    // The relative time counts from the end of the wait, not from the wait's own time 0: the first
    // frame with TakesInput set is 1.1, and 1.1 + 0.2 = 1.3. The finger is up again a frame later.
    ASSERT_EQ(down.size(), 1u);
    EXPECT_NEAR(down.front(), 1.3, 1e-6) << "0.2 s after the wait ended at 1.1 s";
    const int slot = input.GetTouchscreen().PrimarySlot();
    EXPECT_EQ(input.GetTouchscreen().Touches()[size_t(slot)].Position, float2(400, 300));
    EXPECT_TRUE(input.Pointer().IsTouch);
}

// A one-off step on a missing element is a mistake in the script; a repeated one waits for its
// element to come (a panel shown, a scene loaded) and says nothing meanwhile.
TEST_F(InputScriptReplay, ARepeatingStepRunsEveryPeriodAndAMissingElementIsSkippedWithOneWarning) {
    Tests::LogCapture log("%l: %v");
    Play(R"(
        0.5  every 0.5 key tap enter
        0    every 1 mouse tap @Later
        0    mouse tap @Nowhere
        0    touch 1 tap @Nowhere
    )");
    int presses = 0;
    int clicks = 0;
    // A tap on Enter lasts one frame, so counting frames with the key down counts taps. Stopping
    // at 2.4 leaves out the repeat due at 2.5.
    RunUntil(2.4, [&](double) {
        presses += input.GetKeyboard().IsPressed(Key::Enter);
        clicks += input.GetMouse().IsPressed(MouseButton::Left);
    });
    EXPECT_EQ(presses, 4) << "at 0.5, 1, 1.5 and 2 s";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"warning: input script 'test' line 4: no interface element 'Nowhere'; the step is skipped",
                                                     "warning: input script 'test' line 5: no interface element 'Nowhere'; the step is skipped"}));

    elements["Later"] = {{50, 60}, true};
    // The element appears between two repeats. Missed runs are not made up for at the next frame,
    // 2.5; the tap comes at 3, and the run ends before the one due at 4.
    RunUntil(3.4, [&](double) { clicks += input.GetMouse().IsPressed(MouseButton::Left); });
    EXPECT_EQ(clicks, 1) << "the repeat at 3 s finds it";
    EXPECT_EQ(input.GetMouse().Position(), float2(50, 60));
}

}  // namespace
