/*
 * Drives the sound manager of a loaded fight scene through its two fixed pools of five sources,
 * one flat and one positioned. Each play call looks up the table entry, takes the first free
 * source of the matching pool and is dropped when there is none. Results are read from the sources
 * and from the recording backend, which keeps ended voices, so totals grow over a test. Time moves
 * only when a test runs frames of 0.1 s, so consecutive play calls fall at the same instant; the
 * table's clips here last half a second.
 */
#include <gtest/gtest.h>

#include "game/frontend/sound/SoundManager.h"
#include "tests/game/frontend/sound/SoundTestWorld.h"
#include "tests/support/LogCapture.h"

namespace Velmora::Tests {
namespace {

using Enums::SoundType;
using Sounds::SoundManager;
using SoundSupport::SoundWorld;

int Busy(const std::vector<Scenes::Handle<Audio::AudioSource>>& sources) {
    int busy = 0;
    for (const auto& source : sources) busy += source->IsPlaying() ? 1 : 0;
    return busy;
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Load("Game");
        manager = SoundManager::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(manager, nullptr);
    }
    SoundWorld world;
    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, MakesItsFlatAndPositionedSourceSets) {
    ASSERT_EQ(manager->MonoAudioSources().size(), 5u);
    ASSERT_EQ(manager->StereoAudioSources().size(), 5u);
    Scenes::SceneObject& owner = manager->Owner();
    // The flat sources share one child object, while each positioned source has a child of its
    // own, because moving a source moves the object it sits on.
    EXPECT_EQ(&manager->MonoAudioSources()[4]->Owner(), owner.FindChild("MonoAudioSource"));
    for (int i = 0; i < 5; ++i) {
        const Audio::AudioSource& source = *manager->StereoAudioSources()[std::size_t(i)];
        EXPECT_EQ(&source.Owner(), owner.FindChild("StereoAudioSource " + std::to_string(i)));
        EXPECT_FLOAT_EQ(source.SpatialBlend, 0.99f);
        EXPECT_EQ(source.DopplerLevel, 0.0f);
        EXPECT_EQ(source.MinDistance, 1.0f);
        EXPECT_EQ(source.MaxDistance, 20.0f);
    }
}

TEST_F(SoundManagerTest, SoundIsOnUntilSwitchedOffAndTheSwitchIsStoredInverted) {
    EXPECT_FALSE(world.store->HasKey("SoundOn"));
    EXPECT_TRUE(SoundManager::IsSoundOn());
    manager->Play(SoundType::GoldCollect);
    EXPECT_EQ(world.Started("Test/Gold"), 1);

    SoundManager::SetIsSoundOn(false);
    // A stored 1 means off and 0 means on. The default of -1 tells a missing key apart from
    // either.
    EXPECT_EQ(world.store->GetInt("SoundOn", -1), 1);
    manager->Play(SoundType::GoldCollect);
    manager->Play(SoundType::Thunder, float3(1, 0, 0));
    // The one voice is the gold sound from before the switch; neither the flat nor the positioned
    // call added another.
    EXPECT_EQ(world.backend->Voices.size(), 1u);

    SoundManager::SetIsSoundOn(true);
    EXPECT_EQ(world.store->GetInt("SoundOn", -1), 0);
    manager->Play(SoundType::GoldCollect);
    EXPECT_EQ(world.Started("Test/Gold"), 2);
}

TEST_F(SoundManagerTest, ASixthFlatSoundInAFrameIsDroppedUntilASourceFrees) {
    // Even turns play gold and odd turns experience: turns 0, 2 and 4 give three gold voices,
    // turns 1 and 3 give two experience voices, and turn 5 finds the pool full.
    for (int i = 0; i < 6; ++i) manager->Play(i % 2 ? SoundType::ExperienceCollect : SoundType::GoldCollect);
    EXPECT_EQ(world.backend->Voices.size(), 5u);
    EXPECT_EQ(world.Started("Test/Gold"), 3);
    EXPECT_EQ(world.Started("Test/Xp"), 2) << "the sixth, an experience sound, found no free source";
    EXPECT_EQ(Busy(manager->MonoAudioSources()), 5);
    EXPECT_EQ(Busy(manager->StereoAudioSources()), 0) << "a flat sound never borrows a positioned source";

    world.Frames(6);  // the half-second clips end
    EXPECT_EQ(Busy(manager->MonoAudioSources()), 0);
    manager->Play(SoundType::ExperienceCollect);
    EXPECT_TRUE(manager->MonoAudioSources()[0]->IsPlaying());
}

TEST_F(SoundManagerTest, PositionedSoundsMoveTheirSourceAndAreDroppedWhenAllAreBusy) {
    for (int i = 0; i < 6; ++i) manager->Play(SoundType::Thunder, float3(float(i), 0, 2));
    EXPECT_EQ(world.Started("Test/Zap"), 5);
    const Audio::AudioSource& last = *manager->StereoAudioSources()[4];
    // The fifth call, at x = 4, holds the last source. Had the sixth taken it over, the position
    // would read x = 5.
    EXPECT_EQ(last.GetTransform().Position(), float3(4, 0, 2));
    EXPECT_FLOAT_EQ(last.Volume, 0.9f);
    EXPECT_EQ(Busy(manager->MonoAudioSources()), 0);
}

TEST_F(SoundManagerTest, ATypeWithoutAnEntryPlaysNothingAndTakesNoSource) {
    manager->Play(SoundType::FoodStep);
    manager->Play(SoundType::FoodStep, float3(0.0f));
    EXPECT_TRUE(world.backend->Voices.empty());
    Audio::AudioSource& source = *manager->MonoAudioSources()[0];
    source.Volume = 0.3f;
    EXPECT_FALSE(manager->UpdateAudioSource(source, SoundType::FoodStep));
    // A failed lookup must leave the source as it was, so the volume set by hand is still there.
    EXPECT_EQ(source.Volume, 0.3f);
}

TEST_F(SoundManagerTest, LevelUpCutsEverySoundIncludingPositionedOnesThenPlays) {
    manager->Play(SoundType::GoldCollect);
    manager->Play(SoundType::ExperienceCollect);
    manager->Play(SoundType::Thunder, float3(3, 0, 0));
    manager->Play(SoundType::Thunder, float3(4, 0, 0));
    manager->Play(SoundType::LevelUp);
    // The four earlier voices are stopped before a source is sought, which is why the first flat
    // one is available.
    EXPECT_EQ(world.backend->Playing(), 1);
    EXPECT_EQ(world.StillPlaying("Test/LevelUp"), 1);
    EXPECT_TRUE(manager->MonoAudioSources()[0]->IsPlaying()) << "the first flat source is free again";
    EXPECT_EQ(Busy(manager->StereoAudioSources()), 0);
}

TEST_F(SoundManagerTest, RampedSoundsReachFullOrNoVolume) {
    manager->PlayOnIncrease(SoundType::GoldCollect, 1.0f);
    Audio::AudioSource& rising = *manager->MonoAudioSources()[0];
    EXPECT_EQ(rising.Volume, 0.0f);
    world.Frames(2);  // 0.2 s of a 0.5 s clip
    // The ramp runs over the clip's length times the rate: 0.2 / 0.5 * 1 = 0.4.
    EXPECT_NEAR(rising.Volume, 0.4f, 1e-5);
    world.Frames(3);
    EXPECT_EQ(rising.Volume, 1.0f);

    manager->PlayOnDecrease(SoundType::GoldCollect, 2.0f);
    Audio::AudioSource& falling = *manager->MonoAudioSources()[1];  // the first is still playing
    EXPECT_EQ(falling.Volume, 1.0f);
    world.Frames(1);
    // At rate 2 the fall is twice as fast: 1 - 2 * 0.1 / 0.5 = 0.6. Two frames later the sum would
    // be -0.2, and the volume stops at zero.
    EXPECT_NEAR(falling.Volume, 0.6f, 1e-5);
    world.Frames(2);
    EXPECT_EQ(falling.Volume, 0.0f);

    manager->PlayOnDecrease(SoundType::ExperienceCollect, 0.0f);
    EXPECT_TRUE(manager->MonoAudioSources()[0]->IsPlaying());
    EXPECT_EQ(manager->MonoAudioSources()[0]->Volume, 0.0f) << "no rate, no ramp";
}

TEST_F(SoundManagerTest, RampedSoundsStartAtTheRampsFirstVolumeAndHonourTheSoundSwitch) {
    manager->PlayOnIncrease(SoundType::GoldCollect, 1.0f);
    // The gain is read before any frame has run, so it is the one the voice was started with, not
    // one a later update corrected.
    EXPECT_EQ(world.backend->LastVoice().Mix.Gain, 0.0f) << "a rising sound begins silent, not at the table's volume";
    manager->PlayOnDecrease(SoundType::ExperienceCollect, 1.0f);
    EXPECT_EQ(world.backend->LastVoice().Mix.Gain, 1.0f);
    manager->PlayOnDecrease(SoundType::GoldCollect, 0.0f);
    EXPECT_EQ(world.backend->LastVoice().Mix.Gain, 0.0f);

    SoundManager::SetIsSoundOn(false);
    manager->PlayOnIncrease(SoundType::GoldCollect, 1.0f);
    manager->PlayOnDecrease(SoundType::GoldCollect, 1.0f);
    // Both refused calls leave the three earlier voices and their sources as they were.
    EXPECT_EQ(world.backend->Voices.size(), 3u);
    EXPECT_EQ(Busy(manager->MonoAudioSources()), 3);
}

TEST_F(SoundManagerTest, ARampLeavesItsSourceAloneOnceTheSourcePlaysAnotherSound) {
    Audio::AudioSource& first = *manager->MonoAudioSources()[0];
    // LevelUp stops the rising sound and takes its source at once.
    manager->PlayOnIncrease(SoundType::GoldCollect, 1.0f);
    world.Frame();
    manager->Play(SoundType::LevelUp);
    ASSERT_EQ(world.StillPlaying("Test/LevelUp"), 1);
    world.Frames(2);
    // Left running, the ramp would have put 0.6 here, three frames into its half second.
    EXPECT_EQ(first.Volume, 1.0f);
    world.Frames(5);

    // A slow fall outlasts its half-second clip; the source is free and taken by the next sound.
    manager->PlayOnDecrease(SoundType::GoldCollect, 0.5f);
    // After 0.7 s the clip has ended, but at rate 0.5 the fall needs a full second and stands at
    // 0.3.
    world.Frames(7);
    ASSERT_FALSE(first.IsPlaying());
    manager->Play(SoundType::ExperienceCollect);
    ASSERT_TRUE(first.IsPlaying());
    world.Frames(2);
    // This is the experience entry's table volume. The old fall would have brought it down to
    // about 0.1 by now.
    EXPECT_EQ(first.Volume, 0.5f);
}

TEST(SoundManagerClips, AClipThatCannotBeReadIsReportedByPathWhenTheManagerStarts) {
    SoundWorld world;
    world.assets.Write("Resources/Sounds/Broken.json", R"({ "type": "SoundData", "soundClips": [
        { "soundType": "GoldCollect", "clip": { "path": "Test/Gold" } },
        { "soundType": "ItemCollect", "clip": { "path": "Test/NoSuchClip" } } ] })");
    Scenes::Scene& scene = world.runtime.CreateScene("Lobby");
    Scenes::SceneObject& object = world.runtime.CreateObject(scene, "SoundManager");
    // The table is assigned before the object is activated, since the manager checks its clips as
    // it starts.
    object.AddComponent<SoundManager>().soundData = Scenes::AssetRef<Sounds::SoundData>("Sounds/Broken");
    LogCapture log;
    world.runtime.Activate(object);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"audio clip 'Test/NoSuchClip': not found"});

    SoundManager::Instance()->Play(SoundType::ItemCollect);
    EXPECT_TRUE(world.backend->Voices.empty());
    SoundManager::Instance()->Play(SoundType::GoldCollect);
    EXPECT_EQ(world.Started("Test/Gold"), 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "reported once: " << log.Text();
}

}  // namespace
}  // namespace Velmora::Tests
