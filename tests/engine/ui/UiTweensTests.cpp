/*
 * Runs UI tweens on a live test canvas, stepping time by hand and reading the component values
 * between steps. Four frames make up the one second each tween lasts, so two frames are its
 * middle. Linear easing makes the middle values exact halves.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/tween/TweenTestSupport.h"
#include "engine/ui/UiTestScene.h"

namespace Velmora::Tests {
namespace {

using Tweening::Ease;

// `panel` is created through `ui`, so it has to be declared after it.
class UiTweensTest : public TweenFixture {
protected:
    UiTestScene ui;
    Scenes::SceneObject& panel = ui.Element("Panel", nullptr, {0, 0, 100, 100});
};

TEST_F(UiTweensTest, PropertiesMoveToTheirTargets) {
    auto& group = panel.AddComponent<Ui::CanvasGroup>();
    auto& image = *panel.GetComponent<Ui::Image>();
    auto& rect = *panel.GetComponent<Ui::RectTransform>();
    group.SetAlpha(0.0f);
    image.SetFillAmount(1.0f);
    image.SetColor({1, 1, 1, 1});
    Ui::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear);
    Ui::FillTo(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    // The cast selects the Fade that works on a graphic's colour alpha, as opposed to the one for
    // a canvas group.
    Ui::Fade(static_cast<Ui::Graphic&>(image), 0.5f, 1.0f).SetEase(Ease::Linear);
    Ui::AnchorMove(rect, {40, 80}, 1.0f).SetEase(Ease::Linear);

    Frames(2);  // half way
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.5f);
    // The alpha runs from 1 to 0.5, so half way it is 0.75.
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.75f);
    EXPECT_FLOAT_EQ(image.GetColor().r, 1.0f);  // fading the alpha leaves the colour alone
    EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().y, 40.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0.0f);
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(UiTweensTest, KillByComponentAndTypewriterKeepTags) {
    auto& group = panel.AddComponent<Ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    Ui::Fade(group, 1.0f, 1.0f);
    // Kill returns how many tweens it stopped. The frame after it shows that the alpha stays where
    // it was and does not jump to the target.
    EXPECT_EQ(runner.Kill(&group), 1);
    Frame();
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);

    auto& label = ui.Element("Label", nullptr, {0, 0, 100, 20}, false).AddComponent<Ui::Text>();
    Ui::Typewrite(label, "<color=#FF0000>abcd</color>", 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // Only the four letters are counted, so half the time shows two. The closing tag is there from
    // the start, which keeps the markup whole at every step.
    EXPECT_EQ(label.GetText(), "<color=#FF0000>ab</color>");
    Frames(2);
    EXPECT_EQ(label.GetText(), "<color=#FF0000>abcd</color>");
}

}  // namespace
}  // namespace Velmora::Tests
