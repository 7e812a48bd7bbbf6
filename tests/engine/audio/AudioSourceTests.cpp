/*
 * Exercises an audio source from Play to the release of its voice: the clock that decides when it
 * is free, the list of enabled sources, and the gain and pan sent to the backend. Tests build an
 * AudioScene, start sources and step it with Frame, then read what the backend recorded in Voices.
 * The frame after a Play sets the clock going at zero, so elapsed time is one frame less than the
 * number of frames run. Mixing is tested both through whole scenes and by calling LinearRollOff
 * and MixFor directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMix.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/AudioTestSupport.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Audio;
using Scenes::SceneObject;
using AudioSupport::AudioScene;
using AudioSupport::ClipOf;

// The frames of `delta` a source stays busy after the one in which it was played, the frame that
// frees it included.
int BusyFrames(AudioScene& audio, AudioSource& source, float delta, int limit = 100) {
    audio.Frame(delta);  // the frame of the Play: its update only starts the clock
    int frames = 0;
    // The limit keeps a source that fails to stop from hanging the test; the returned count then
    // disagrees with the expected one.
    while (source.IsPlaying() && frames < limit) {
        audio.Frame(delta);
        ++frames;
    }
    return frames;
}

TEST(AudioSourceClock, IsBusyForTheClipsLengthOverItsPitchThenFree) {
    struct Case {
        double length;
        float pitch;
        int busyFrames;  // of 0.25 s, the one that frees it included
    };
    // Busy time is length over pitch, rounded up to whole frames: 1.0 s at pitch 2 lasts 0.5 s or
    // 2 frames, 0.5 s at pitch 0.5 lasts 1 s or 4 frames, and 1.1 s needs 4.4 frames and so takes
    // 5.
    for (const Case c : {Case{1.0, 1.0f, 4}, Case{1.0, 2.0f, 2}, Case{0.5, 0.5f, 4}, Case{1.1, 1.0f, 5}}) {
        AudioScene audio;
        AudioSource& source = audio.Source(ClipOf(c.length));
        source.Pitch = c.pitch;
        source.Play();
        ASSERT_TRUE(source.IsPlaying());
        EXPECT_EQ(BusyFrames(audio, source, 0.25f), c.busyFrames) << "length " << c.length << " pitch " << c.pitch;
        EXPECT_TRUE(audio.backend->LastVoice().Stopped) << "a clip whose clock ran out releases its voice";
        EXPECT_FLOAT_EQ(audio.backend->LastVoice().Pitch, c.pitch);
    }
}

TEST(AudioSourceClock, FollowsRealTimeNotTheScaledClock) {
    AudioScene audio;
    // A paused game has a time scale of 0; the 0.5 s clip must still end after two frames of 0.25
    // s.
    audio.runtime.Time().TimeScale = 0.0f;
    AudioSource& source = audio.Source(ClipOf(0.5));
    source.Play();
    EXPECT_EQ(BusyFrames(audio, source, 0.25f), 2);
}

TEST(AudioSourceClock, LoopStaysPlayingAndWrapsItsPosition) {
    AudioScene audio;
    AudioSource& source = audio.Source(ClipOf(1.0));
    source.Loop = true;
    source.Play();
    // The first frame starts the clock and the other ten add 2.5 s, which wraps to 0.5 in a clip
    // of 1 s.
    for (int i = 0; i < 11; ++i) audio.Frame(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-9);
    EXPECT_TRUE(audio.backend->LastVoice().Loop);
    EXPECT_EQ(audio.backend->Voices.size(), 1u) << "looping is the voice's, not restarts";
}

TEST(AudioSourceClock, StopFreesAtOnceAndPlayRestartsFromTheBeginning) {
    AudioScene audio;
    AudioSource& source = audio.Source(ClipOf(1.0));
    source.Play();
    audio.Frame(0.25f);
    audio.Frame(0.25f);
    EXPECT_NEAR(source.PlaybackTime(), 0.25, 1e-9);

    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0.0);
    // Stopped voices stay in the backend's record, so the size counts how often a voice was
    // started and not how many sound now.
    ASSERT_EQ(audio.backend->Voices.size(), 2u);
    EXPECT_TRUE(audio.backend->Voices.at(1).Stopped) << "a restart replaces the voice";

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.backend->Playing(), 0);
}

TEST(AudioSourceClock, DisablingStopsAndPlayOnAwakePlaysOnEveryEnable) {
    AudioScene audio;
    SceneObject& object = audio.Object("Awake");
    auto& source = object.AddComponent<AudioSource>();
    // The clip has to be set before activation, because enabling the source is what plays it.
    source.Clip = ClipOf(1.0);
    audio.runtime.Activate(object);
    EXPECT_TRUE(source.IsPlaying());

    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "an inactive source does not play";

    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Two enables made two voices; the Play on the inactive source in between started none.
    EXPECT_EQ(audio.backend->Voices.size(), 2u);
}

TEST(AudioSourceClock, NothingPlaysWithoutAClipOrAnEngine) {
    AudioScene audio;
    AudioSource& empty = audio.Source({});
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());

    AudioSource& source = audio.Source(ClipOf(1.0));
    audio.engine.reset();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceClock, DestroyingTheEngineStopsItsSources) {
    AudioScene audio;
    AudioSource& source = audio.Source(ClipOf(1.0));
    // Looping rules out the clock as the reason for the stop, which leaves the engine's
    // destruction.
    source.Loop = true;
    source.Play();
    audio.engine.reset();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();  // must not reach the backend that is gone
}

// The enabled list is kept by each source's own slot: sources leaving it from the middle, the
// end or by destruction must leave every other one in it exactly once.
TEST(AudioSourceClock, EveryEnabledSourceIsUpdatedOnceWhateverLeavesTheList) {
    AudioScene audio;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 6; ++i) {
        AudioSource& source = audio.Source(ClipOf(10.0), std::to_string(i));
        source.Play();
        sources.push_back(&source);
    }
    const auto enabled = [] {
        // Works on a sorted copy, so the comparison checks membership and duplicates without
        // depending on the order in which removals leave the list.
        std::vector<AudioSource*> list = AudioSource::EnabledSources();
        std::sort(list.begin(), list.end());
        return list;
    };
    const auto expect = [](std::vector<AudioSource*> list) {
        std::sort(list.begin(), list.end());
        return list;
    };

    sources[1]->SetEnabled(false);                         // from the middle
    // Destruction is deferred, so it takes the next Frame to remove this source. That same frame
    // starts the clocks of the sources still enabled.
    audio.runtime.Destroy(sources[5]->Owner());            // the last one, destroyed
    audio.Frame(0.5f);
    sources[0]->SetEnabled(false);                         // the first one, back again
    sources[0]->SetEnabled(true);
    sources[0]->Play();
    EXPECT_EQ(enabled(), expect({sources[0], sources[2], sources[3], sources[4]}));

    audio.Frame(0.5f);
    audio.Frame(0.5f);
    // Source 0 was replayed, so the first of these two frames starts its clock and the second
    // brings it to 0.5. The others were already running and gain 0.5 twice. A source listed twice
    // would be ahead of these values, and one missing from the list would lag behind.
    EXPECT_DOUBLE_EQ(sources[0]->PlaybackTime(), 0.5);
    for (int i : {2, 3, 4}) EXPECT_DOUBLE_EQ(sources[size_t(i)]->PlaybackTime(), 1.0) << i << ": advanced once a frame";
    EXPECT_FALSE(sources[1]->IsPlaying());

    sources[1]->SetEnabled(true);
    audio.runtime.Destroy(sources[2]->Owner());
    audio.Frame(0.5f);
    EXPECT_EQ(enabled(), expect({sources[0], sources[1], sources[3], sources[4]}));
}

// Between the two distances the gain is (max - distance) / (max - min): at 6 that is 4 / 8 = 0.5,
// and at 8 it is 2 / 8 = 0.25.
TEST(AudioRollOff, IsLinearBetweenMinAndMaxDistance) {
    struct Case {
        float distance;
        float gain;
    };
    // Minimum 2, maximum 10.
    for (const Case c : {Case{0.0f, 1.0f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}, Case{6.0f, 0.5f}, Case{8.0f, 0.25f},
                         Case{10.0f, 0.0f}, Case{50.0f, 0.0f}})
        EXPECT_FLOAT_EQ(LinearRollOff(c.distance, 2.0f, 10.0f), c.gain) << "at " << c.distance;
    // With equal distances the fade has no width, and the formula would divide by zero; the result
    // has to be a plain step from 1 to 0.
    EXPECT_EQ(LinearRollOff(3.0f, 5.0f, 5.0f), 1.0f);
    EXPECT_EQ(LinearRollOff(5.5f, 5.0f, 5.0f), 0.0f);
}

TEST(AudioRollOff, PositionedSourcesFadeWithDistanceAndPanByTheListenersRight) {
    AudioScene audio;
    SceneObject& ears = audio.Object("Main Camera");
    ears.AddComponent<AudioListener>();
    audio.runtime.Activate(ears);

    AudioSource& source = audio.Source(ClipOf(10.0));
    source.SpatialBlend = 1.0f;
    source.MinDistance = 2.0f;
    source.MaxDistance = 10.0f;
    source.Volume = 0.8f;
    source.Play();

    struct Case {
        float3 position;
        float gain;
        float pan;
    };
    // Gain is volume times roll-off, and pan is how far the direction to the source points along
    // the listener's right. At x = -3 the roll-off is 7 / 8, so the gain is 0.8 * 0.875 = 0.7, and
    // the pan is -1 for fully left. Straight ahead the pan is 0 at whatever distance.
    for (const Case c : {Case{{0, 0, 1}, 0.8f, 0.0f}, Case{{0, 0, 6}, 0.4f, 0.0f}, Case{{0, 0, 12}, 0.0f, 0.0f},
                         Case{{6, 0, 0}, 0.4f, 1.0f}, Case{{-3, 0, 0}, 0.7f, -1.0f}}) {
        source.GetTransform().LocalPosition = c.position;
        audio.Frame(0.01f);
        const VoiceMix mix = audio.backend->LastVoice().Mix;
        EXPECT_NEAR(mix.Gain, c.gain, 1e-5) << c.position.x << " " << c.position.z;
        EXPECT_NEAR(mix.Pan, c.pan, 1e-5) << c.position.x << " " << c.position.z;
    }

    // Turned to face +X, the listener has the source at +Z on its left.
    ears.GetTransform().LocalRotation = glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0));
    // After the quarter turn the listener's right is -Z, so a source at +Z gives the opposite
    // sign, -1.
    source.GetTransform().LocalPosition = {0, 0, 4};
    audio.Frame(0.01f);
    EXPECT_NEAR(audio.backend->LastVoice().Mix.Pan, -1.0f, 1e-5);
}

TEST(AudioRollOff, SpatialBlendMixesFlatAndPositioned) {
    const ListenerPose listener{{0, 0, 0}, {1, 0, 0}};
    MixSettings settings{.Volume = 1.0f, .SpatialBlend = 0.0f, .MinDistance = 1.0f, .MaxDistance = 20.0f};
    EXPECT_EQ(MixFor(settings, {30, 0, 0}, &listener), (VoiceMix{1.0f, 0.0f}));
    settings.SpatialBlend = 0.99f;
    // At distance 30 the roll-off is 0, so what is left is the flat share, 1 - 0.99 = 0.01. Pan
    // scales with the blend as well: 0.99 * 1.
    const VoiceMix far = MixFor(settings, {30, 0, 0}, &listener);
    EXPECT_NEAR(far.Gain, 0.01f, 1e-6);
    EXPECT_NEAR(far.Pan, 0.99f, 1e-6);
    EXPECT_EQ(MixFor(settings, {30, 0, 0}, nullptr), (VoiceMix{1.0f, 0.0f})) << "without a listener sources sound flat";
}

TEST(AudioMute, SilencesWithoutStoppingAndUnmutesWhereItIs) {
    AudioScene audio;
    AudioSource& source = audio.Source(ClipOf(2.0));
    source.Volume = 0.6f;
    source.Play();
    audio.Frame(0.5f);
    source.Mute = true;
    audio.Frame(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.backend->LastVoice().Mix.Gain, 0.0f);

    source.Mute = false;
    audio.Frame(0.5f);
    EXPECT_NEAR(audio.backend->LastVoice().Mix.Gain, 0.6f, 1e-6);
    // The clock ran on through the muted frame: one frame to start, then 0.5 s muted and 0.5 s
    // audible.
    EXPECT_NEAR(source.PlaybackTime(), 1.0, 1e-9);
    EXPECT_EQ(audio.backend->Voices.size(), 1u);

    source.Mute = true;
    source.Play();
    // No Frame runs between Play and this check, so the mix must be right when the voice starts,
    // not from its first update.
    EXPECT_EQ(audio.backend->LastVoice().Mix.Gain, 0.0f) << "a muted source starts silent, not loud for a frame";
}

}  // namespace
}  // namespace Velmora::Tests
