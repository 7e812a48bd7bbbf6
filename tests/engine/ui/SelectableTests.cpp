/*
 * Drives a slider and a toggle with simulated pointer input and checks their value, their visuals
 * and the notifications they send. Each test builds its own scene, wires the child elements into
 * the control and collects the callbacks in a list, so both missing and surplus notifications show
 * up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace Velmora;
using namespace Velmora::Ui;

TEST(UiSlider, PressingAndDraggingSetTheValueAndMoveFillAndHandle) {
    Tests::UiTestScene ui;
    auto& object = ui.Element("Volume", nullptr, {100, 100, 200, 20});
    auto& area = ui.Element("Area", &object, {0, 0, 200, 20}, false);
    auto& fill = ui.Element("Fill", &area, {0, 0, 0, 0});
    auto& handle = ui.Element("Handle", &area, {0, 0, 10, 20});
    handle.GetComponent<RectTransform>()->SizeDelta = {10, 0};
    // With the pivot in the middle, the handle's centre sits on the value's point: 100 + 0.25 *
    // 200 = 150.
    handle.GetComponent<RectTransform>()->Pivot = {0.5f, 0.5f};
    auto& slider = object.AddComponent<Slider>();
    slider.MinValue = 0;
    slider.MaxValue = 10;
    slider.FillRect = fill.GetComponent<RectTransform>();
    slider.HandleRect = handle.GetComponent<RectTransform>();
    std::vector<float> told;
    slider.OnValueChanged.Add(Core::Delegate<void(float)>::FromCallable([&](float v) { told.push_back(v); }));

    // (150 - 100) / 200 = 0.25 of the range 0 to 10 gives 2.5, and the fill takes 50 of the 200
    // units.
    ui.Pointer(150, 110, true);  // a quarter across
    EXPECT_FLOAT_EQ(slider.GetValue(), 2.5f);
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->CanvasRect().Width, 50);
    EXPECT_FLOAT_EQ(handle.GetComponent<RectTransform>()->CanvasRect().Center().x, 150);
    ui.Pointer(250, 110, true);  // dragged to three quarters
    ui.Pointer(400, 110, true);  // past the end: clamped
    ui.Pointer(400, 110, false);
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
    // Four pointer calls give three entries: the release at the same spot changes nothing and is
    // not reported.
    EXPECT_EQ(told, (std::vector<float>{2.5f, 7.5f, 10}));

    slider.WholeNumbers = true;
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 3);
    slider.SetInteractable(false);
    // This press would mean a value of 1 if the slider still took input.
    ui.Pointer(120, 110, true);
    ui.Pointer(120, 110, false);
    EXPECT_FLOAT_EQ(slider.GetValue(), 3);
}

TEST(UiToggle, AClickFlipsItAndShowsTheCheckmarkWhileOn) {
    Tests::UiTestScene ui;
    auto& object = ui.Element("Sound", nullptr, {0, 0, 50, 50});
    auto& mark = ui.Element("Mark", &object, {10, 10, 30, 30});
    auto& toggle = object.AddComponent<Toggle>();
    toggle.Checkmark = mark.GetComponent<Image>();
    // Sets a known start with the checkmark hidden, which the first tap relies on.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> told;
    toggle.OnValueChanged.Add(Core::Delegate<void(bool)>::FromCallable([&](bool on) { told.push_back(on); }));

    ui.Tap(25, 25);  // on the checkmark's area: it is hidden, so the toggle's own image is hit
    EXPECT_TRUE(toggle.GetIsOn());
    EXPECT_TRUE(mark.GetComponent<Image>()->Enabled());
    ui.Tap(25, 25);  // now on the visible checkmark; the click bubbles up to the toggle
    EXPECT_FALSE(toggle.GetIsOn());
    EXPECT_FALSE(mark.GetComponent<Image>()->Enabled());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
