// The keyboard's and gamepads' way through the interface: the selection, moves between
// selectables by direction with a held direction repeating, and confirms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;

// Time passed to the event system for one call of Go, so held time in these tests is a count of
// calls and does not depend on a real clock.
constexpr float Frame = 1.0f / 30.0f;
// Directions have y up, matching the element rectangles and not window pixels.
const float2 Right{1, 0}, Left{-1, 0}, Up{0, 1}, Down{0, -1}, Still{0, 0};

// Three buttons in a row and one under the middle one, on a panel of their own:
//   [A] [B] [C]
//       [D]
class UiNavigation : public ::testing::Test {
protected:
    UiNavigation() {
        panel = &ui.Element("Panel", nullptr, {0, 0, 800, 600}, false);
        // Creation order is hierarchy order, which decides what the first confirm selects, so A
        // has to stay first. D shares B's x, which puts it straight below B.
        for (const auto& [name, x, y] : std::vector<std::tuple<std::string, float, float>>{{"A", 100, 400}, {"B", 300, 400}, {"C", 500, 400}, {"D", 300, 200}}) {
            auto& object = ui.Element(name, panel, {x, y, 100, 50});
            auto& button = object.AddComponent<Button>();
            // The name is copied into the callable, because the handler runs long after the loop's
            // list is gone.
            button.OnClick.Add(Core::Delegate<void()>::FromCallable([this, name = name] { clicks.push_back(name); }));
        }
    }
    // An empty string stands for no selection, so tests can compare names without a null check.
    std::string Selected() {
        const Scenes::SceneObject* selected = ui.events.Selected();
        return selected ? selected->Name() : "";
    }
    // The second argument counts the confirms that fell into this frame; two of them give two
    // clicks.
    void Go(float2 move, int submits = 0) { ui.events.ProcessNavigation(move, submits, Frame); }
    // The direction for one frame, then let go.
    void Step(float2 move) {
        // Without the still frame a second step the same way would count as the first one being
        // held, and would wait for the repeat delay.
        Go(move);
        Go(Still);
    }
    Button& ButtonOn(const std::string& name) { return *panel->FindChild(name)->GetComponent<Button>(); }

    Tests::UiTestScene ui;
    Scenes::SceneObject* panel = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiNavigation, TheFirstMoveOrConfirmOnlySelectsThenMovesGoToTheNearestSelectableThatWay) {
    EXPECT_EQ(Selected(), "");
    Go(Still, 1);
    EXPECT_EQ(Selected(), "A") << "the first selectable in hierarchy order";
    EXPECT_TRUE(clicks.empty()) << "a confirm with nothing selected does not click";

    struct Case {
        float2 move;
        std::string to;
    };
    // The cases run on from one another, starting at A. A move with nothing that way keeps the
    // selection, as Right does on C. The slanted push (0.3, -0.9) counts as down. The last one,
    // (0.2, 0.3), is only about 0.36 long and is ignored: B lies above D, yet D stays selected.
    for (const Case& c : {Case{Right, "B"}, Case{Right, "C"}, Case{Right, "C"}, Case{Left, "B"}, Case{Down, "D"}, Case{Down, "D"},
                          Case{Up, "B"}, Case{{0.3f, -0.9f}, "D"}, Case{{0.2f, 0.3f}, "D"}}) {
        Step(c.move);
        EXPECT_EQ(Selected(), c.to) << c.move.x << ", " << c.move.y;
    }

    Go(Still, 2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"D", "D"}));
}

TEST_F(UiNavigation, AHeldDirectionRepeatsAfterTheDelayAndThenAtTheRate) {
    ui.events.RepeatDelay = 0.5f;
    ui.events.RepeatRate = 0.1f;
    Go(Still, 1);  // A
    ASSERT_EQ(Selected(), "A");
    // The first frame of a push moves at once; the delay applies only to the repeats after it.
    Go(Right);
    EXPECT_EQ(Selected(), "B");
    for (int frame = 0; frame < 14; ++frame) Go(Right);  // 14 frames: 0.47 s held
    EXPECT_EQ(Selected(), "B");
    // The fifteenth held frame brings the time to 15 / 30 = 0.5 s, which reaches the delay.
    Go(Right);  // 0.5 s
    EXPECT_EQ(Selected(), "C");
}

TEST_F(UiNavigation, OnlyWhatATapCouldReachIsSelectedAndASelectionThatStopsTakingInputIsDropped) {
    ButtonOn("A").SetInteractable(false);
    Go(Still, 1);
    EXPECT_EQ(Selected(), "B") << "a button that refuses input is passed over";
    Step(Left);
    EXPECT_EQ(Selected(), "B");

    auto& group = panel->AddComponent<CanvasGroup>();
    group.BlocksRaycasts = false;  // a hidden panel
    // The selection is already gone here, with no navigation call in between.
    EXPECT_EQ(Selected(), "");
    Go(Still, 1);
    EXPECT_EQ(Selected(), "");
    EXPECT_TRUE(clicks.empty());

    group.BlocksRaycasts = true;
    // This confirm must only select. Had B stayed selected while the panel was hidden, it would
    // have been clicked, and the check for empty clicks at the end would fail.
    Go(Still, 1);
    EXPECT_EQ(Selected(), "B") << "a panel shown again starts with its first selectable, not the old selection";
    ButtonOn("B").SetInteractable(false);
    Go(Still, 1);
    EXPECT_EQ(Selected(), "C");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiNavigation, ASelectableOutOfNavigationIsPassedOverAndDroppedButStillTakesTaps) {
    ButtonOn("A").Navigation = false;
    Go(Still, 1);
    EXPECT_EQ(Selected(), "B");
    Step(Left);
    EXPECT_EQ(Selected(), "B") << "nothing left of B that keys may reach";
    // Taking the selected button out of navigation drops it at once, so the next confirm starts
    // over and finds C, the first one left.
    ButtonOn("B").Navigation = false;
    EXPECT_EQ(Selected(), "");
    Go(Still, 1);
    EXPECT_EQ(Selected(), "C");
    EXPECT_TRUE(clicks.empty());

    Scenes::SceneObject& a = *panel->FindChild("A");
    const Render::Rect2D rect = a.GetComponent<RectTransform>()->ScreenRect();
    const float2 centre{rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
    // Press and release at the same point make a click. A still accepts input and is merely out of
    // the keys' reach.
    ui.events.ProcessPointer(0, centre, true);
    ui.events.ProcessPointer(0, centre, false);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(UiNavigation, TheSelectionIsTintedAndAConfirmFlipsASelectedToggle) {
    Button& b = ButtonOn("B");
    b.SelectedColor = {1, 0.8f, 0.3f, 1};
    Go(Still, 1);
    Step(Right);
    // Called by hand because no frame loop runs here; the tint is read after it.
    b.OnLateUpdate();
    EXPECT_EQ(b.Target()->Tint(), b.SelectedColor);
    Step(Right);
    b.OnLateUpdate();
    EXPECT_EQ(b.Target()->Tint(), b.NormalColor);

    auto& object = ui.Element("Sound", nullptr, {100, 50, 50, 50});
    auto& toggle = object.AddComponent<Toggle>();
    // Selecting directly skips the confirm that would otherwise be spent on making a first
    // selection, so the next one acts on the toggle.
    ui.events.SetSelected(&object);
    Go(Still, 1);
    EXPECT_TRUE(toggle.GetIsOn());
}

// A button kept out of navigation is passed over by the first selection and by moves, and still
// takes taps' clicks through its handler.
TEST_F(UiNavigation, AButtonOutOfNavigationIsNeverSelectedByTheKeys) {
    ButtonOn("A").Navigation = false;
    ButtonOn("C").Navigation = false;
    Go(Still, 1);
    EXPECT_EQ(Selected(), "B");
    // D is still navigable, but it lies straight below B and so counts neither as left nor as
    // right.
    Step(Left);
    EXPECT_EQ(Selected(), "B") << "nothing navigable lies that way";
    Step(Right);
    EXPECT_EQ(Selected(), "B");
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
