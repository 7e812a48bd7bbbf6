/*
 * Loads small lobby and fight scenes one after another and checks which track the surviving music
 * player has playing, at what volume and from which position. Evidence comes from two sides: the
 * player's own audio source, and the voices the recording backend has kept since the world was
 * built. Loading a scene already runs one frame of a tenth of a second, and the expected playback
 * times count from there. The sound switch is a stored flag plus an event, so tests that flip it
 * in mid-scene need both.
 */
#include <gtest/gtest.h>

#include "game/frontend/SettingsManager.h"
#include "game/frontend/sound/MainMusicLoop.h"
#include "tests/game/frontend/sound/SoundTestWorld.h"

namespace Velmora::Tests {
namespace {

using Sounds::MainMusicLoop;
using Sounds::SoundManager;
using SoundSupport::SoundWorld;

// What the settings panel does when the sound switch flips.
void SwitchSound(bool on) {
    SoundManager::SetIsSoundOn(on);
    // The flag is stored before listeners are told, so one that reads the setting back already
    // sees the new value.
    Frontend::SettingsManager::OnSoundUpdate.Invoke(on);
}

Audio::AudioSource& Music() {
    EXPECT_NE(MainMusicLoop::Instance(), nullptr);
    return *MainMusicLoop::Instance()->MusicSource();
}

int MusicPlayers(const Scenes::SceneRuntime& runtime) {
    int count = 0;
    // Every loaded scene is searched because the player survives loads and may not sit in the
    // scene just loaded. An object already marked for destruction still counts as gone.
    for (const auto& scene : runtime.Scenes())
        for (const auto& object : scene->Objects())
            if (object->GetComponent<MainMusicLoop>() && !object->IsDestroyRequested()) ++count;
    return count;
}

TEST(MainMusicLoop, ChoosesTheTrackOfEachSceneItIsCarriedInto) {
    SoundWorld world;
    world.Load("Menu");
    EXPECT_EQ(world.StillPlaying("Test/Lobby"), 1);
    EXPECT_FLOAT_EQ(Music().Volume, 0.5f);
    EXPECT_TRUE(Music().Owner().SurvivesLoads());

    world.Load("Game");
    EXPECT_EQ(world.StillPlaying("Test/Lobby"), 0);
    EXPECT_EQ(world.StillPlaying("Test/Fight"), 1);
    EXPECT_FLOAT_EQ(Music().Volume, 0.4f);
}

TEST(MainMusicLoop, ASecondPlayerBroughtByASceneRemovesItselfAndTheFirstRestarts) {
    SoundWorld world;
    world.Load("Menu");
    MainMusicLoop* first = MainMusicLoop::Instance();
    world.Frames(5);
    world.Load("Menu");
    world.Frame();

    EXPECT_EQ(MainMusicLoop::Instance(), first);
    EXPECT_EQ(MusicPlayers(world.runtime), 1);
    EXPECT_EQ(world.Started("Test/Lobby"), 2) << "the lobby loaded again is a new scene: its track restarts";
    EXPECT_EQ(world.StillPlaying("Test/Lobby"), 1) << "never two lobby tracks on top of each other";
    // A restarted track is at most two frames in, about 0.1 s. One that had carried on would be
    // past 0.5 s.
    EXPECT_LT(Music().PlaybackTime(), 0.25);
}

TEST(MainMusicLoop, ReloadingTheSameSceneRestartsItsTrack) {
    SoundWorld world;
    world.Load("Menu");
    world.Load("Game");
    world.Frames(10);
    // The frame that starts the track adds no playback time, so ten frames of 0.1 s give exactly
    // one second.
    EXPECT_NEAR(Music().PlaybackTime(), 1.0, 1e-5);
    world.Load("Game");
    EXPECT_EQ(world.Started("Test/Fight"), 2);
    EXPECT_EQ(world.StillPlaying("Test/Fight"), 1);
    EXPECT_EQ(Music().PlaybackTime(), 0.0);
}

TEST(MainMusicLoop, SwitchingSoundOffAndOnInASceneUnmutesWithoutRestarting) {
    SoundWorld world;
    world.Load("Menu");
    world.Frames(5);
    SwitchSound(false);
    EXPECT_TRUE(Music().Mute);
    EXPECT_TRUE(Music().IsPlaying()) << "muted, not stopped";
    world.Frames(5);
    SwitchSound(true);
    EXPECT_FALSE(Music().Mute);
    EXPECT_EQ(world.Started("Test/Lobby"), 1);
    // Five frames before the switch and five while muted add up to 1.0 s: the track moves on while
    // nobody hears it.
    EXPECT_NEAR(Music().PlaybackTime(), 1.0, 1e-5);
}

TEST(MainMusicLoop, LoadingTheFightWithSoundOffKeepsTheClipUntilSoundComesBack) {
    SoundWorld world;
    world.Load("Menu");
    SwitchSound(false);
    world.Load("Game");
    EXPECT_EQ(Music().Clip.Path, "Test/Lobby");
    EXPECT_EQ(world.Started("Test/Fight"), 0);
    EXPECT_TRUE(Music().Mute);

    SwitchSound(true);
    EXPECT_EQ(Music().Clip.Path, "Test/Fight");
    EXPECT_EQ(world.StillPlaying("Test/Fight"), 1);
    EXPECT_FALSE(Music().Mute);
}

TEST(MainMusicLoop, StartsMutedAndSilentWhenSoundIsOff) {
    SoundWorld world;
    // Only the flag is set here, with no event, since the player that would listen does not exist
    // until the load.
    SoundManager::SetIsSoundOn(false);
    world.Load("Menu");
    EXPECT_TRUE(Music().Mute);
    EXPECT_TRUE(world.backend->Voices.empty());
    SwitchSound(true);
    EXPECT_EQ(world.StillPlaying("Test/Lobby"), 1);
    EXPECT_FALSE(Music().Mute);
}

}  // namespace
}  // namespace Velmora::Tests
