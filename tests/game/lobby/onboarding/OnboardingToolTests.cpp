// The onboarding's hand, highlight and message in a small lobby of their own, driven by a step
// through the shared notices as the onboarding's steps drive them, with the tweens running on the
// scene's clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/lobby/onboarding/InterfacePosition.h"
#include "game/lobby/onboarding/OnboardingHand.h"
#include "game/lobby/onboarding/OnboardingMaskPanelTransformSetter.h"
#include "game/lobby/onboarding/OnboardingMessage.h"
#include "game/lobby/onboarding/OnboardingStateBase.h"
#include "tests/game/lobby/LobbyToolScene.h"

namespace Velmora::Tests {
namespace {

using Onboarding::CanvasPosition;

// Loads a small canvas and checks how the hand, the highlight and the message behave over time.
// The hand is called directly, while the highlight and the message are reached through static
// events that a bare step raises, so neither side holds the other. Those two hear nothing until
// Initialize and stop at Dispose or when destroyed. StepFor moves the clock that the tweens run
// on, so positions, scales and text are compared at chosen moments.
constexpr const char* OnboardingScene = R"({"name": "Lobby", "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "ReferenceResolution": [1920, 1080]}, {"type": "RectTransform"}],
   "children": [
     {"name": "Panel", "components": [{"type": "RectTransform", "AnchoredPosition": [-200, 100], "SizeDelta": [600, 400]}],
      "children": [{"name": "Target", "components": [{"type": "RectTransform", "AnchorMin": [1, 0], "AnchorMax": [1, 0],
                                                      "AnchoredPosition": [30, 40], "SizeDelta": [120, 80]}]}]},
     {"name": "Mask", "components": [{"type": "RectTransform", "SizeDelta": [1920, 1080]},
                                     {"type": "OnboardingMaskPanelTransformSetter", "_maskPanelRTR": {"ref": "Canvas/Mask/Highlight"}}],
      "children": [{"name": "Highlight", "components": [{"type": "RectTransform", "SizeDelta": [200, 200]}]}]},
     {"name": "Message", "components": [{"type": "RectTransform", "SizeDelta": [800, 100]}, {"type": "Text"},
                                        {"type": "OnboardingMessage", "onboardingMessageText": {"ref": "Canvas/Message"}}]},
     {"name": "Hand", "components": [{"type": "RectTransform", "SizeDelta": [100, 100]}, {"type": "Image"},
                                     {"type": "OnboardingHand", "_handTR": {"ref": "Canvas/Hand"}}]}]}]})";

// A step that only points, as the onboarding's steps do.
class PointingStep final : public Onboarding::OnboardingStateBase {
public:
    // Nothing to start: the tests raise each notice themselves, at the moment they need it.
    void StateStart() override {}
    // Opens the base's call to the tests. It reaches the setter by way of PanelTransformUpdate, so
    // without a listener it has no effect on the highlight.
    void Highlight(Ui::RectTransform& target) { UpdateMaskTransform(target); }
    void Say(const std::string& text, const float3& position) { MessageUpdate(text, position); }
};

// The scene is loaded afresh for each test, and step knows nothing of it. What links the two is
// the static events alone.
class OnboardingTools : public LobbyToolScene {
protected:
    void SetUp() override { Load(OnboardingScene); }

    Ui::RectTransform& Rect(std::string_view path) { return Get<Ui::RectTransform>(path); }
    // Canvas positions make Target, which hangs on its panel's lower right corner, comparable with
    // Highlight, which sits under Mask.
    float3 At(std::string_view path) { return CanvasPosition(Rect(path)); }
    float3 HandScale() { return Object("Canvas/Hand").GetTransform().LocalScale; }
    // Used for scales as well as positions, so z counts too and the tolerance is a hundredth.
    static void ExpectNear(float3 a, float3 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 1e-2f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-2f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-2f) << what;
    }

    PointingStep step;
};

TEST_F(OnboardingTools, TheHandPulsesInPlaceBackAndForthForever) {
    auto& hand = Get<Onboarding::OnboardingHand>("Canvas/Hand");
    const float3 spot{400, 300, 0};
    // The last argument is the length of one leg, not of the whole pulse: one second up to 1.0 and
    // one second back to 0.7.
    hand.ScaleHand(spot, float3(0.7f), float3(1.0f), -70.0f, 1.0f);
    ExpectNear(At("Canvas/Hand"), spot, "placed at once");
    ExpectNear(HandScale(), float3(0.7f), "from the start scale");
    const quaternion turn = Object("Canvas/Hand").GetTransform().LocalRotation;
    EXPECT_NEAR(glm::degrees(glm::roll(turn)), -70.0f, 1e-3f);
    StepFor(1.0f);
    ExpectNear(HandScale(), float3(1.0f), "grown after one second");
    StepFor(1.0f);
    ExpectNear(HandScale(), float3(0.7f), "shrunk back after two");
    // Twelve seconds in all, six full pulses, after which the hand must still be animating.
    StepFor(10.0f);
    EXPECT_TRUE(hand.IsAnimating());
    ExpectNear(At("Canvas/Hand"), spot, "it never moves");
}

TEST_F(OnboardingTools, TheHandSlidesFromStartToTargetAgainAndAgainAndANewCallReplacesTheOld) {
    auto& hand = Get<Onboarding::OnboardingHand>("Canvas/Hand");
    // Leaves a pulse halfway through its growth, so that the next call has something to replace.
    hand.ScaleHand({0, 0, 0}, float3(0.5f), float3(1.0f), 0.0f, 1.0f);
    StepFor(0.5f);
    const float3 from{100, 200, 0}, to{700, 200, 0};
    hand.MoveHand(from, to, 200.0f, 1.0f);
    // Read after MoveHand, so the check concerns what happens from here on: a pulse still running
    // would change the scale during the next 0.9 seconds.
    const float3 scaleWhenMoved = HandScale();
    ExpectNear(At("Canvas/Hand"), from, "starts at the start");
    StepFor(0.9f);
    // An even slide would be at 640 by now; the bound of 500 leaves room for easing.
    EXPECT_GT(At("Canvas/Hand").x, 500.0f) << "nearly there";
    ExpectNear(HandScale(), scaleWhenMoved, "the pulse ended with the new call");
    StepFor(0.2f);
    // 1.1 seconds in, the hand is a tenth of the way into its second run, about 160 on an even
    // slide. A tween that went back and forth would still be near 640 and fail here.
    EXPECT_LT(At("Canvas/Hand").x, 300.0f) << "starting over from the start";
    StepFor(5.0f);
    EXPECT_TRUE(hand.IsAnimating());
}

TEST_F(OnboardingTools, TheHandsTweenEndsWithItsComponent) {
    auto& hand = Get<Onboarding::OnboardingHand>("Canvas/Hand");
    hand.MoveHand({100, 100, 0}, {700, 100, 0}, 0.0f, 1.0f);
    StepFor(0.3f);
    // Disabling must end the tween, not pause it, which is why IsAnimating is expected to be false
    // afterwards.
    hand.SetEnabled(false);
    const float3 stopped = At("Canvas/Hand");
    StepFor(1.0f);
    EXPECT_FALSE(hand.IsAnimating());
    ExpectNear(At("Canvas/Hand"), stopped, "disabled: left where it was");

    hand.SetEnabled(true);
    hand.ScaleHand({0, 0, 0}, float3(0.5f), float3(1.0f), 0.0f, 1.0f);
    // Destroyed with a tween still running. The second that follows would write to a transform
    // that is gone if the tween had outlived its component.
    scenes.Destroy(Object("Canvas/Hand"));
    EXPECT_NO_THROW(StepFor(1.0f));
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(OnboardingTools, TheHighlightFollowsTheStepsTargetOnlyWhileInitialised) {
    auto& setter = Get<Onboarding::OnboardingMaskPanelTransformSetter>("Canvas/Mask");
    Ui::RectTransform& target = Rect("Canvas/Panel/Target");
    // An uneven scale, so a highlight that kept its own scale or mixed up the axes would be
    // noticed.
    Object("Canvas/Panel/Target").GetTransform().LocalScale = float3(1.5f, 0.5f, 1.0f);
    const float3 before = At("Canvas/Mask/Highlight");
    step.Highlight(target);
    // The event is raised, but with no listener yet the highlight must stay put.
    ExpectNear(At("Canvas/Mask/Highlight"), before, "not listening before Initialize");

    setter.Initialize();
    setter.Initialize();  // twice listens once
    EXPECT_EQ(Onboarding::OnboardingStateBase::PanelTransformUpdate.Count(), 1u);
    step.Highlight(target);
    ExpectNear(At("Canvas/Mask/Highlight"), At("Canvas/Panel/Target"), "on the target, whatever its parent and anchors");
    ExpectNear(Object("Canvas/Mask/Highlight").GetTransform().LocalScale, float3(1.5f, 0.5f, 1.0f), "at the target's scale");

    setter.Dispose();
    // Moves the panel, and the target with it, by 500 and -300, about 583 units. A highlight that
    // stays behind is then far beyond the 100 checked below.
    Rect("Canvas/Panel").SetAnchoredPosition({300, -200});
    step.Highlight(target);
    EXPECT_GT(glm::length(At("Canvas/Mask/Highlight") - At("Canvas/Panel/Target")), 100.0f) << "not after Dispose";

    setter.Initialize();
    // Destroyed while still initialised and without a Dispose from the test, so the setter has to
    // take itself off the static event.
    scenes.Destroy(Object("Canvas/Mask"));
    Step(Frame);
    EXPECT_EQ(Onboarding::OnboardingStateBase::PanelTransformUpdate.Count(), 0u) << "a destroyed setter stops listening";
    EXPECT_NO_THROW(step.Highlight(target));
}

TEST_F(OnboardingTools, TheMessageMovesThereAndIsTypedOutOverASecondAndANewOneCutsIt) {
    auto& message = Get<Onboarding::OnboardingMessage>("Canvas/Message");
    auto& text = Get<Ui::Text>("Canvas/Message");
    // Some earlier text, so that the emptying at the start of a new message can be seen.
    text.SetText("old");
    message.Initialize();
    // The colour tags are part of the string, and the finished text must contain them unchanged.
    const std::string first = "Drag the <color=#FFF800>blade</color> onto the other";
    step.Say(first, {600, 800, 0});
    ExpectNear(At("Canvas/Message"), {600, 800, 0}, "moved at once");
    EXPECT_EQ(text.GetText(), "") << "emptied at once";
    StepFor(0.5f);
    const std::string half = text.GetText();
    EXPECT_FALSE(half.empty());
    // Halfway through the second the text is neither empty nor complete, which rules out its being
    // set in one go.
    EXPECT_LT(half.size(), first.size());
    StepFor(0.6f);
    EXPECT_EQ(text.GetText(), first);

    // Cut off after half a second. Had its typing gone on beside the new one, the two would write
    // to the same text.
    step.Say("one", {0, 0, 0});
    StepFor(0.5f);
    step.Say("Tap to fight", {100, 100, 0});
    StepFor(1.1f);
    EXPECT_EQ(text.GetText(), "Tap to fight") << "the first typing does not come back";
    EXPECT_FALSE(message.IsTyping());

    message.Dispose();
    step.Say("unheard", {0, 0, 0});
    StepFor(1.1f);
    EXPECT_EQ(text.GetText(), "Tap to fight");
    // Listening again before the object is destroyed; otherwise the count of 0 below would already
    // hold from the Dispose.
    message.Initialize();
    scenes.Destroy(Object("Canvas/Message"));
    Step(Frame);
    EXPECT_EQ(Onboarding::OnboardingStateBase::OnboardingMessageUpdate.Count(), 0u);
}

}  // namespace
}  // namespace Velmora::Tests
