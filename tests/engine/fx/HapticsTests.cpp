#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/fx/Haptics.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Fx;

// What a stand-in device was sent, with the frame it came in.
struct SentPulse {
    int frame;
    float strength;
    uint32_t milliseconds;
    friend bool operator==(const SentPulse&, const SentPulse&) = default;
};

class HapticPatterns : public ::testing::Test {
protected:
    Haptics haptics{[this](float strength, uint32_t ms) {
        sent.push_back({frame, strength, ms});
        return accept;
    }};

    // Frames of 1/60 s of real time while the game clock is paused: patterns run on real time.
    void Frames(int count) {
        Scenes::SceneTime time;
        time.DeltaTime = 0;
        time.UnscaledDeltaTime = 1.0f / 60.0f;
        for (int i = 0; i < count; ++i) {
            ++frame;
            haptics.Update(time);
        }
    }

    std::vector<SentPulse> sent;
    int frame = 0;
    bool accept = true;
};

TEST_F(HapticPatterns, PulsesGoOutOnTheFramesTheirStartsAreReached) {
    haptics.Play(HapticPattern::Refusal);
    EXPECT_TRUE(haptics.IsPlaying());
    Frames(30);
    // Taps at 0, 0.12 and 0.24 s: Play itself, then the first frames at or past each start.
    EXPECT_EQ(sent, (std::vector<SentPulse>{{0, 0.8f, 60}, {8, 0.8f, 60}, {15, 0.8f, 60}}));
    EXPECT_FALSE(haptics.IsPlaying());
}

TEST_F(HapticPatterns, PlayingReplacesTheRunningPattern) {
    haptics.Play(HapticPattern::Refusal);
    Frames(2);
    haptics.Play(HapticPattern::Tap);
    Frames(30);
    EXPECT_EQ(sent, (std::vector<SentPulse>{{0, 0.8f, 60}, {2, 0.6f, 100}}));
}

TEST_F(HapticPatterns, ADeviceThatRefusesAPulseDropsTheRestOfThePattern) {
    accept = false;
    Tests::LogCapture log;
    haptics.Play(HapticPattern::Refusal);
    Frames(30);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(haptics.IsPlaying());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(HapticsWithoutAPad, EachRequestIsLoggedOnceAndNothingRuns) {
    // The test machine has no game pads; hide any a developer has plugged in.
    setenv("SDL_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT", "0x0000/0x0000", 1);
    Haptics haptics;
    EXPECT_EQ(Haptics::Current(), &haptics);
    Tests::LogCapture log;
    haptics.Play(HapticPattern::Refusal);
    haptics.Play(HapticPattern::Tap);
    Scenes::SceneTime time;
    time.UnscaledDeltaTime = 0.1f;
    for (int i = 0; i < 5; ++i) haptics.Update(time);
    EXPECT_FALSE(haptics.IsPlaying());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"haptics: no rumble device; Refusal not played",
                                                     "haptics: no rumble device; Tap not played"}));
}

}  // namespace
