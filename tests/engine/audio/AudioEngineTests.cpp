/*
 * Covers which engine counts as current, the silent backend that takes over when no device opens,
 * and the SDL2_mixer backend run on SDL's dummy driver. The driver is chosen through an
 * environment variable, so a ScopedEnv has to be set before the engine or mixer is opened. Sources
 * are advanced by hand-made frames, which keeps the results independent of how fast a device
 * plays.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Audio;
using AudioSupport::ClipOf;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old.empty()) unsetenv(_name);
        else setenv(_name, _old.c_str(), 1);
    }

private:
    const char* _name;
    std::string _old;
};

TEST(AudioEngineCurrent, IsTheNewestEngineAlive) {
    EXPECT_EQ(AudioEngine::Current(), nullptr);
    {
        AudioEngine first(std::make_unique<SilentBackend>());
        EXPECT_EQ(AudioEngine::Current(), &first);
        {
            AudioEngine second(nullptr);
            EXPECT_EQ(AudioEngine::Current(), &second);
            EXPECT_EQ(second.Backend().Name(), "silent") << "no backend given is the silent one";
        }
        // Destroying the newer engine hands the role back to the one still alive rather than
        // leaving none.
        EXPECT_EQ(AudioEngine::Current(), &first);
    }
    EXPECT_EQ(AudioEngine::Current(), nullptr);
}

TEST(AudioSilentBackend, SourcesKeepTheirClockWithoutADevice) {
    AudioSupport::AudioScene audio;
    audio.engine = std::make_unique<AudioEngine>(std::make_unique<SilentBackend>());
    AudioSource& source = audio.Source(ClipOf(0.5));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    audio.Frame(0.25f);
    audio.Frame(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    // The first frame only starts the clock, so the second brings it to 0.25 s and this third one
    // to 0.5 s, the clip's length.
    audio.Frame(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSilentBackend, StandsInWithOneWarningWhenTheDeviceCannotOpen) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The pattern puts the level in front of the message, which lets the test check that the line
    // is a warning.
    LogCapture log("%l: %v");
    auto engine = AudioEngine::Open();
    EXPECT_EQ(engine->Backend().Name(), "silent");
    ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
    EXPECT_TRUE(log.Lines()[0].starts_with("warning: no sound device (")) << log.Text();
}

TEST(AudioMixerBackend, PlaysAdjustsAndStopsVoicesOnTheDummyDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto mixer = MixerBackend::Open(error);
    ASSERT_NE(mixer, nullptr) << error;
    EXPECT_GT(mixer->Frequency(), 0);

    const auto clip = ClipOf(2.0).Load();
    const VoiceId a = mixer->Start(clip, 1.0f, false, {1.0f, 0.0f});
    const VoiceId b = mixer->Start(clip, 1.5f, true, {0.5f, -1.0f});
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(mixer->ActiveVoices(), 2);
    mixer->Set(b, {0.2f, 0.5f});
    mixer->Stop(a);
    // Stopping the same voice twice must be harmless: the count falls from 2 to 1, and voice b
    // plays on.
    mixer->Stop(a);
    EXPECT_EQ(mixer->ActiveVoices(), 1);
    mixer->Set(a, {1.0f, 0.0f});  // a stopped voice is left alone
    EXPECT_EQ(mixer->Start(ClipOf(0.0).Load(), 1.0f, false, {}), 0u) << "an empty clip has nothing to play";
}

TEST(AudioMixerBackend, OpensThroughTheEngineWithoutWarnings) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    auto engine = AudioEngine::Open();
    EXPECT_EQ(engine->Backend().Name(), "SDL2_mixer");
    EXPECT_EQ(log.Text(), "");

    AudioSupport::AudioScene audio;
    audio.engine = std::move(engine);
    AudioSource& source = audio.Source(ClipOf(0.25));
    source.Play();
    audio.Frame(0.25f);
    // Hardly any real time has passed here, so a device could not have finished the quarter-second
    // clip; the two frames given to the clock end it.
    audio.Frame(0.25f);
    EXPECT_FALSE(source.IsPlaying()) << "the clock, not the device, ends the sound";
}

}  // namespace
}  // namespace Velmora::Tests
