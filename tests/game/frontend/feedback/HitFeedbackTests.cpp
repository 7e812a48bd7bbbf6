// What losing health shows and plays in the Game scene: the camera shakes with the hurt or death
// sound and a pop of the pad, and the screen's border reddens and fades again. Health reports come
// from the world's sender system, as in the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frontend/feedback/CameraShake.h"
#include "game/frontend/feedback/ImpactUIBorder.h"
#include "tests/game/frontend/feedback/FeedbackScene.h"

namespace Velmora::Tests {
namespace {

using Enums::SoundType;
using Feedback::ImpactUIBorder;

class HitFeedback : public FeedbackScene {
protected:
    void SetUp() override {
        FeedbackScene::SetUp();
        previousLevel = Log::Get().level();
        Log::Get().set_level(spdlog::level::debug);
    }
    void TearDown() override { Log::Get().set_level(previousLevel); }

    ImpactUIBorder& Border() { return Get<ImpactUIBorder>("ImpactBorderCanvas"); }
    float Shown() { return Border().stayDuration + Border().visualizeDuration; }
    int Canceled() {
        const std::vector<std::string> lines = log.Lines();
        return int(std::count(lines.begin(), lines.end(), std::string("debug: ") + ImpactUIBorder::CanceledMessage));
    }

    spdlog::level::level_enum previousLevel = spdlog::level::info;
};

TEST_F(HitFeedback, TheFirstReportOfTheFightRisesFromNothingAndShowsNothing) {
    const float full = Health().MaxHealth;
    ASSERT_GT(full, 0.0f);
    ASSERT_EQ(Health().CurrentHealth, full);
    EXPECT_EQ(Get<Feedback::CameraShake>("Main Camera").LastRecordedHealth(), full) << "the starting health was reported";
    RunFor(1.0f);
    EXPECT_EQ(Shakes(), 0);
    EXPECT_EQ(BorderAlpha(), 0.0f);
    EXPECT_EQ(Played(SoundType::PlayerTakeDamage), 0);
    EXPECT_TRUE(pulses.empty());
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(HitFeedback, AHitShakesTheCameraWithTheHurtSoundAndADeadlyOneWithTheDeathSound) {
    Hit(Health().MaxHealth * 0.25f);
    EXPECT_EQ(Shakes(), 1);
    EXPECT_EQ(Played(SoundType::PlayerTakeDamage), 1);
    EXPECT_EQ(Played(SoundType::PlayerDeath), 0);
    EXPECT_EQ(pulses, std::vector<uint32_t>{50});
    RunFor(1.0f);
    EXPECT_EQ(Shakes(), 0) << "the impulse has played out";

    Hit(Health().CurrentHealth);
    EXPECT_EQ(Shakes(), 1);
    EXPECT_EQ(Played(SoundType::PlayerTakeDamage), 1) << "not the hurt sound";
    EXPECT_EQ(Played(SoundType::PlayerDeath), 1);
    EXPECT_EQ(pulses, (std::vector<uint32_t>{50, 50}));
}

TEST_F(HitFeedback, TwoQuickHitsShowOneBorderThatFadesAfterTheSecond) {
    Hit(10.0f);
    RunFor(0.2f);
    Hit(10.0f);
    RunFor(Border().visualizeDuration + Frame);
    EXPECT_EQ(BorderAlpha(), 1.0f);
    EXPECT_EQ(Canceled(), 1) << "the first effect's wait was cut short";

    // The first hit's fade-out would have started by now; the second's has not.
    RunFor(Shown() - Border().visualizeDuration - 3 * Frame);
    EXPECT_EQ(BorderAlpha(), 1.0f);
    RunFor(4 * Frame);
    EXPECT_LT(BorderAlpha(), 1.0f) << "fading from stay + visualize after the second hit";
    RunFor(Border().devisualizeDuration + 2 * Frame);
    EXPECT_EQ(BorderAlpha(), 0.0f);
    EXPECT_EQ(Canceled(), 1);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

// A hit while the border fades out starts a new effect whose fade-in must not be pulled back down
// by the old fade-out.
TEST_F(HitFeedback, AHitDuringTheFadeOutBringsTheBorderBackAndKeepsIt) {
    Hit(10.0f);
    RunFor(Shown() + Border().devisualizeDuration * 0.3f);
    const float fading = BorderAlpha();
    ASSERT_LT(fading, 1.0f);
    ASSERT_GT(fading, 0.0f);

    Hit(10.0f);
    EXPECT_EQ(Canceled(), 0) << "the old wait was over; only its fade was running";
    for (float waited = Frame; waited < Shown() - Frame; waited += Frame) {
        RunFor(Frame);
        if (waited > Border().visualizeDuration + Frame) {
            ASSERT_EQ(BorderAlpha(), 1.0f) << waited << " s after the second hit";
        }
    }
    RunFor(Border().devisualizeDuration + 2 * Frame);
    EXPECT_EQ(BorderAlpha(), 0.0f);
}

// The border image outlives an effect script removed on its own; the effect's fade and its wait
// belong to the script and end with it.
TEST_F(HitFeedback, TheBorderEffectEndsWithItsScript) {
    const float effect = Shown() + Border().devisualizeDuration;
    Hit(10.0f);
    RunFor(Frame);  // the fade-in's first step
    scenes.Destroy(Border());
    RunFor(Frame);  // the script goes at the end of the frame
    const float rising = BorderAlpha();
    ASSERT_GT(rising, 0.0f);
    ASSERT_LT(rising, 1.0f);
    RunFor(effect + 0.5f);
    EXPECT_EQ(BorderAlpha(), rising) << "neither the fade-in nor a fade-out went on";
    EXPECT_EQ(Canceled(), 0);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
}  // namespace Velmora::Tests
