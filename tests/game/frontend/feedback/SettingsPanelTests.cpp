// The settings panel of the Game scene, driven by taps through the interface's event system: the
// settings button opens it, the two switches flip sound and vibration with the knob and colour
// following, the choices are kept in the preference store across a restart, and the switches'
// tweens end with the panel.
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/feedback/HapticManager.h"
#include "game/frontend/sound/MainMusicLoop.h"
#include "tests/game/frontend/feedback/FeedbackScene.h"

namespace Velmora::Tests {
namespace {

using Enums::SoundType;
using Feedback::HapticManager;
using Sounds::SoundManager;

constexpr float2 On{50.0f, -5.4f};
constexpr float2 Off{-50.0f, -5.4f};
constexpr float Switched = Frontend::SettingsItem::SwitchDuration + 0.1f;

class SettingsPanel : public FeedbackScene {
protected:
    void ExpectShown(const char* switchPath, bool on, const char* when) {
        EXPECT_EQ(Knob(switchPath), on ? On : Off) << switchPath << " " << when;
        EXPECT_EQ(Background(switchPath), on ? Settings().onColor : Settings().offColor) << switchPath << " " << when;
    }
    Audio::AudioSource& Music() { return *Sounds::MainMusicLoop::Instance()->MusicSource(); }
};

TEST_F(SettingsPanel, TheSoundSwitchStoresItsValueMutesTheMusicAndClicksOnlyWhenSoundComesOn) {
    ASSERT_FALSE(Find(Panel).ActiveSelf());
    Tap(SettingsButton);
    ASSERT_TRUE(Find(Panel).ActiveSelf());
    EXPECT_EQ(Played(SoundType::UIClickButton), 1) << "opening clicks";
    ExpectShown(SoundSwitch, true, "with nothing stored");
    ExpectShown(VibrationSwitch, true, "with nothing stored");
    ASSERT_TRUE(Music().IsPlaying());
    ASSERT_FALSE(Music().Mute);

    Tap(SoundSwitch);
    EXPECT_EQ(preferences.Store().GetInt(SoundManager::SoundOnKey, -1), 1);
    EXPECT_TRUE(Music().Mute);
    RunFor(Switched);
    ExpectShown(SoundSwitch, false, "after switching off");
    EXPECT_EQ(Played(SoundType::UIClickButton), 1) << "switching sound off is silent";

    Tap(SoundSwitch);
    EXPECT_EQ(preferences.Store().GetInt(SoundManager::SoundOnKey, -1), 0);
    EXPECT_FALSE(Music().Mute);
    // The manager plays nothing while sound is off, so a click heard proves it came after the change.
    EXPECT_EQ(Played(SoundType::UIClickButton), 2) << "switching sound on clicks";
    RunFor(Switched);
    ExpectShown(SoundSwitch, true, "after switching on again");
    ExpectShown(VibrationSwitch, true, "untouched");
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SettingsPanel, VibrationSwitchedOffStoresItAndNoHitVibratesUntilItIsOnAgain) {
    Tap(SettingsButton);
    Tap(VibrationSwitch);
    EXPECT_EQ(preferences.Store().GetInt(HapticManager::VibrationOnKey, -1), 1);
    RunFor(Switched);
    ExpectShown(VibrationSwitch, false, "after switching off");
    EXPECT_TRUE(SoundManager::IsSoundOn()) << "the other setting is left alone";

    pulses.clear();
    Hit(10.0f);
    for (const auto type : {Feedback::HapticType::Vibrate, Feedback::HapticType::VibrateNope, Feedback::HapticType::VibratePeek,
                            Feedback::HapticType::VibratePop})
        HapticManager::Instance()->HapticPlay(type);
    RunFor(1.0f);
    EXPECT_TRUE(pulses.empty());

    Tap(VibrationSwitch);
    EXPECT_EQ(preferences.Store().GetInt(HapticManager::VibrationOnKey, -1), 0);
    Hit(10.0f);
    EXPECT_EQ(pulses, std::vector<uint32_t>{50}) << "a hit pops the pad";
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

TEST_F(SettingsPanel, TheSettingsSurviveARestartOnTheSameStoreFile) {
    Tap(SettingsButton);
    Tap(SoundSwitch);
    Tap(VibrationSwitch);
    RunFor(Switched);
    Tap("SettingsCanvas/SettingsPanel/Window/CloseButton");
    EXPECT_FALSE(Find(Panel).ActiveSelf());

    // A new run: a store opened afresh on the same file, and the fight loaded again.
    Prefs::PreferenceStore::SetCurrent(std::make_shared<Prefs::PreferenceStore>(preferences.Store().Path()));
    scenes.LoadScene("Game");
    RunFor(Frame);
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_FALSE(HapticManager::IsHapticEnabled());
    Tap(SettingsButton);
    EXPECT_EQ(Played(SoundType::UIClickButton), 1) << "only the first run's opening clicked";
    ExpectShown(SoundSwitch, false, "after the restart");
    ExpectShown(VibrationSwitch, false, "after the restart");
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

// The switch's tweens drive the knob and the background, which outlive a panel script removed
// on its own: they must stop with the script.
TEST_F(SettingsPanel, ASwitchStopsMovingWhenThePanelGoes) {
    Tap(SettingsButton);
    Tap(SoundSwitch);  // the click, and the first frame of its tweens
    scenes.Destroy(Settings());
    RunFor(Frame);  // the script goes at the end of the frame
    const float2 knob = Knob(SoundSwitch);
    const float4 background = Background(SoundSwitch);
    ASSERT_NE(knob, On);
    ASSERT_NE(knob, Off);
    RunFor(Switched);
    EXPECT_EQ(Knob(SoundSwitch), knob);
    EXPECT_EQ(Background(SoundSwitch), background);
    EXPECT_TRUE(Complaints().empty()) << Complaints().front();
}

}  // namespace
}  // namespace Velmora::Tests
