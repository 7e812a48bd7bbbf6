/*
 * Runs the lobby playlist against a simulated audio scene, advancing time in steps of a tenth of a
 * second and reading back which tracks play and how loud they are. Each test builds a Lobby,
 * adjusts the playlist while it is still inactive, then calls Start and counts frames from there.
 * The checks cover the opening silence, cross-fades, the seeded order, refused settings, a track
 * destroyed in mid-play and the fade-out at the end. Order tests reseed a process-wide generator,
 * so they do so before building their lobby.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/helpers/MonoExtensions.h"
#include "game/frontend/sound/LobbyMusic.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Velmora::Tests {
namespace {

using Audio::AudioSource;
using AudioSupport::AudioScene;
using AudioSupport::ClipOf;
using Sounds::LobbyMusic;

// A lobby with `tracks` looping one-second tracks and a playlist over them, not yet activated.
struct Lobby {
    AudioScene audio;
    // Declaration order matters: the object comes from audio and the component from the object, so
    // each must be initialised after the one it is taken from.
    Scenes::SceneObject& object = audio.Object("LobbyMusic");
    LobbyMusic& music = object.AddComponent<LobbyMusic>();
    std::vector<AudioSource*> tracks;

    explicit Lobby(int trackCount) {
        for (int i = 0; i < trackCount; ++i) {
            AudioSource& track = audio.Source(ClipOf(1.0, "Track" + std::to_string(i)), "Track" + std::to_string(i));
            track.Loop = true;
            tracks.push_back(&track);
            music.musicTracks.emplace_back(&track);
        }
        music.crossFadeTime = 0.5f;
        music.loop = {1, 3};
        music.maxVolume = 0.8f;
    }
    // Activation is followed by one frame, so 0.1 s has already passed when this returns. Frame
    // counts in the tests are one short for that reason: Frames(28) after Start ends at 2.9 s.
    void Start() {
        audio.runtime.Activate(object);
        audio.Frame(0.1f);
    }
    int Playing() const {
        int count = 0;
        for (AudioSource* track : tracks) count += track->IsPlaying() ? 1 : 0;
        return count;
    }
    // The tracks in the order they became current over `frames` tenths of a second.
    std::vector<int> Order(int frames) {
        std::vector<int> order;
        for (int frame = 0; frame < frames; ++frame) {
            audio.Frame(0.1f);
            // With no current track the search ends at tracks.end(), which becomes -1 and is
            // skipped. A track that stays current is recorded once, so 0, 0, 2, 2, 0 is returned
            // as 0, 2, 0.
            const auto found = std::find(tracks.begin(), tracks.end(), music.CurrentTrack());
            const int index = found == tracks.end() ? -1 : int(found - tracks.begin());
            if (index >= 0 && (order.empty() || order.back() != index)) order.push_back(index);
        }
        return order;
    }
    // Stopped tracks are ignored whatever volume they hold, and the result is 0 when nothing
    // plays.
    float Loudest() const {
        float loudest = 0.0f;
        for (AudioSource* track : tracks)
            if (track->IsPlaying()) loudest = std::max(loudest, track->Volume);
        return loudest;
    }
};

TEST(LobbyMusic, WaitsThreeSecondsThenPlaysWithoutEverFallingSilent) {
    // One track: every pick is the same one, which must play on rather than fade into itself and stop.
    for (int trackCount : {1, 2, 3}) {
        Lobby lobby(trackCount);
        lobby.Start();
        lobby.audio.Frames(28);
        EXPECT_EQ(lobby.Playing(), 0) << trackCount << " tracks: silent for the first 3 s";
        lobby.audio.Frame(0.1f);
        ASSERT_EQ(lobby.Playing(), 1) << trackCount << " tracks";
        for (int frame = 0; frame < 400; ++frame) {
            lobby.audio.Frame(0.1f);
            // At least one rather than exactly one, because both tracks play during a cross-fade.
            ASSERT_GE(lobby.Playing(), 1) << trackCount << " tracks, frame " << frame;
            // Two linear fades over a maximum of 0.8 cross at 0.4, so a loudest track at or below
            // 0.2 means a real dip in the music.
            ASSERT_GT(lobby.Loudest(), 0.2f) << trackCount << " tracks, frame " << frame;
        }
    }
}

TEST(LobbyMusic, CrossFadesFromTheCurrentTrackToTheNext) {
    Lobby lobby(2);
    lobby.Start();
    lobby.audio.Frames(31);
    AudioSource* first = lobby.music.CurrentTrack();
    ASSERT_NE(first, nullptr);
    // A value different from maxVolume, so the later check can tell a restored volume from one
    // left at 0.8.
    first->Volume = 0.6f;
    // The limit of 600 frames is a minute of playlist time; if the track never changes, the loop
    // ends and the assertion below reports it.
    int frames = 0;
    while (lobby.music.CurrentTrack() == first && frames++ < 600) lobby.audio.Frame(0.1f);
    AudioSource* second = lobby.music.CurrentTrack();
    ASSERT_NE(second, first) << "two tracks never changed in a minute";
    EXPECT_TRUE(second->IsPlaying());

    lobby.audio.Frames(2);  // the fade started in the frame that changed the track: 0.2 of 0.5 s
    EXPECT_NEAR(second->Volume, 0.4f * 0.8f, 1e-5);
    // Here 0.6 is the share of the fade still to run, not the volume set above: the outgoing fade
    // starts from maxVolume, giving 0.48, where a start from the track's own 0.6 would give 0.36.
    EXPECT_NEAR(first->Volume, 0.6f * 0.8f, 1e-5);
    lobby.audio.Frames(3);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->Volume, 0.6f) << "the outgoing track gets its volume back";
    EXPECT_FLOAT_EQ(second->Volume, 0.8f);
}

TEST(LobbyMusic, ATrackRemovedWhileItIsTheCurrentOneEndsThePlaylistQuietly) {
    // One track plays on without a fade, two cross-fade; either way the track taken in the
    // playlist's first turn is gone before that turn's wait ends.
    for (int trackCount : {1, 2}) {
        Lobby lobby(trackCount);
        lobby.music.loop = {1, 2};
        lobby.Start();
        // With the frame in Start this is 3.8 s, so the first turn began at 3 s and is still
        // waiting.
        lobby.audio.Frames(37);
        AudioSource* current = lobby.music.CurrentTrack();
        ASSERT_NE(current, nullptr) << trackCount << " tracks";
        LogCapture log;
        lobby.audio.runtime.Destroy(current->Owner());
        // The destroyed source must leave the list as well, or the helpers that walk tracks would
        // follow a dangling pointer.
        std::erase(lobby.tracks, current);
        lobby.audio.Frames(100);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{}) << trackCount << " tracks";
        EXPECT_EQ(lobby.music.CurrentTrack(), nullptr) << trackCount << " tracks";
    }
}

// Every launch builds the same lobby, so an order drawn from the object's id would repeat launch
// after launch; the process-wide generator (what --seed fixes) decides it instead.
TEST(LobbyMusic, TheTrackOrderFollowsTheRunsSeedNotTheObject) {
    const auto orderWithRunSeed = [](uint32_t runSeed) {
        // Reseeding comes before the lobby is built, so each run draws from the same starting
        // point of the generator.
        Helpers::MonoExtensions::Reseed(runSeed);
        Lobby lobby(4);
        lobby.music.loop = {1, 2};
        lobby.Start();
        return lobby.Order(400);
    };
    const std::vector<int> first = orderWithRunSeed(11);
    // Enough changes are required for the comparisons below to mean something; two empty orders
    // would also be equal.
    ASSERT_GE(first.size(), 10u);
    EXPECT_EQ(orderWithRunSeed(11), first) << "the same --seed plays the same order";
    EXPECT_NE(orderWithRunSeed(12), first) << "another launch plays another order";
}

TEST(LobbyMusic, AnInjectedSeedFixesTheOrderWhateverTheRunsGenerator) {
    const auto orderWithSeed = [](uint32_t runSeed) {
        Helpers::MonoExtensions::Reseed(runSeed);
        Lobby lobby(4);
        lobby.music.loop = {1, 2};
        // The seed is set before Start, ahead of any pick. The two runs differ only in the
        // process-wide seed, so equal orders show it has no influence.
        lobby.music.SetSeed(5);
        lobby.Start();
        return lobby.Order(400);
    };
    EXPECT_EQ(orderWithSeed(1), orderWithSeed(2));
}

TEST(LobbyMusic, RefusesAPlaylistThatCannotRunWithOneError) {
    struct Case {
        int tracks;
        Sounds::LoopRange loop;
        const char* problem;
    };
    // The first case has a valid range, so only the missing tracks can be at fault; the others
    // break the range in turn with x equal to y, x above y, and x below 1.
    for (const Case c : {Case{0, {1, 3}, "has no music tracks"}, Case{2, {2, 2}, "needs a loop range with 1 <= x < y"},
                         Case{2, {3, 1}, "needs a loop range with 1 <= x < y"}, Case{2, {0, 2}, "needs a loop range with 1 <= x < y"}}) {
        Lobby lobby(c.tracks);
        lobby.music.loop = c.loop;
        LogCapture log;
        lobby.Start();
        // Ten more seconds pass before the log is read, so an error repeated on later frames would
        // show up as extra lines.
        lobby.audio.Frames(100);
        EXPECT_FALSE(lobby.music.IsRunning());
        EXPECT_EQ(lobby.Playing(), 0);
        ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
        EXPECT_EQ(log.Lines()[0], "LobbyMusic on 'LobbyMusic' " + std::string(c.problem) + " (loop x " + std::to_string(c.loop.x) +
                                      ", y " + std::to_string(c.loop.y) + "); the playlist stays silent");
    }
}

TEST(LobbyMusic, FinishingFadesTheCurrentTrackOutThenStopsEveryTrack) {
    Lobby lobby(2);
    lobby.Start();
    lobby.audio.Frames(31);
    AudioSource* current = lobby.music.CurrentTrack();
    ASSERT_TRUE(current && current->IsPlaying());
    current->Volume = 0.5f;
    lobby.music.OnGameIsFinishHandler();
    lobby.music.OnGameIsFinishHandler();  // told twice, it still fades at one unit per second
    EXPECT_FALSE(lobby.music.IsRunning());
    lobby.audio.Frames(2);
    // One fade takes 0.5 down to 0.3 in 0.2 s; two running together would have reached 0.1.
    EXPECT_NEAR(current->Volume, 0.3f, 1e-5);
    EXPECT_TRUE(current->IsPlaying());
    lobby.audio.Frames(4);
    EXPECT_EQ(lobby.Playing(), 0);
}

TEST(LobbyMusic, APlaylistFinishedBeforeItStartedStaysSilent) {
    Lobby lobby(2);
    // The finish arrives before activation and has to be remembered, since Start would otherwise
    // begin the playlist; the six seconds that follow run well past the 3 s opening wait.
    lobby.music.OnGameIsFinishHandler();
    lobby.Start();
    lobby.audio.Frames(60);
    EXPECT_FALSE(lobby.music.IsRunning());
    EXPECT_EQ(lobby.Playing(), 0);
}

TEST(LobbyMusic, FinishingDuringACrossFadeFadesTheOutgoingTrackTooInsteadOfCuttingIt) {
    Lobby lobby(2);
    lobby.Start();
    lobby.audio.Frames(31);
    AudioSource* outgoing = lobby.music.CurrentTrack();
    ASSERT_NE(outgoing, nullptr);
    int frames = 0;
    while (lobby.music.CurrentTrack() == outgoing && frames++ < 600) lobby.audio.Frame(0.1f);
    AudioSource* incoming = lobby.music.CurrentTrack();
    ASSERT_NE(incoming, outgoing);
    lobby.audio.Frame(0.1f);  // 0.1 of the 0.5 s fade: the outgoing track is still the loud one
    const float loud = outgoing->Volume;
    ASSERT_NEAR(loud, 0.8f * 0.8f, 1e-5);

    lobby.music.OnGameIsFinishHandler();
    lobby.audio.Frames(2);
    EXPECT_TRUE(outgoing->IsPlaying()) << "the loud track fades like the current one";
    EXPECT_NEAR(outgoing->Volume, loud - 0.2f, 1e-5);
    // At one unit per second the outgoing track needs 0.64 s to reach zero from 0.64, and the
    // quieter incoming one less, so both have stopped after 0.8 s in all.
    lobby.audio.Frames(6);
    EXPECT_EQ(lobby.Playing(), 0);
}

}  // namespace
}  // namespace Velmora::Tests
