// The sound tests' world: the game's types, a preference store of its own, an asset tree with
// short silent clips and a sound table naming them, scene files for the lobby and the fight, and
// an audio engine on a recording backend whose update ends every frame.
#pragma once


#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/frontend/sound/SoundManager.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests::SoundSupport {

using AudioSupport::RecordingBackend;

// Clip lengths in seconds: sounds last half a second, music tracks four.
constexpr double SoundLength = 0.5;
constexpr double MusicLength = 4.0;

inline std::string Bytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The lobby holds the sound manager and the music player; the fight its own sound manager.
inline const char* MenuScene = R"({ "name": "Menu", "objects": [
  { "name": "SoundManager", "components": [ { "type": "SoundManager", "soundData": { "asset": "Sounds/Table" } } ] },
  { "name": "Music", "components": [
      { "type": "AudioSource", "Loop": true, "PlayOnAwake": false },
      { "type": "MainMusicLoop" } ] } ] })";
inline const char* GameScene = R"({ "name": "Game", "objects": [
  { "name": "SoundManager", "components": [ { "type": "SoundManager", "soundData": { "asset": "Sounds/Table" } } ] } ] })";

struct SoundWorld {
    TempAssetRoot assets;
    TempPreferences preferences;
    Prefs::PreferenceStore* store = &preferences.Store();
    Scenes::SceneRuntime runtime;
    RecordingBackend* backend = nullptr;
    std::unique_ptr<Audio::AudioEngine> engine;

    SoundWorld() {
        RegisterGameTypes();
        const std::string half = Bytes(AudioSupport::SilentWav(std::size_t(SoundLength * 8000)));
        const std::string track = Bytes(AudioSupport::SilentWav(std::size_t(MusicLength * 8000)));
        for (const char* name : {"Gold", "Xp", "LevelUp", "Zap"}) assets.Write(std::string("Audio/Test/") + name + ".wav", half);
        for (const char* name : {"Lobby", "Fight"}) assets.Write(std::string("Audio/Test/") + name + ".wav", track);
        // FoodStep is left out on purpose.
        assets.Write("Resources/Sounds/Table.json", R"({ "type": "SoundData", "soundClips": [
            { "soundType": "GoldCollect", "clip": { "path": "Test/Gold" }, "volume": 0.8 },
            { "soundType": "ExperienceCollect", "clip": { "path": "Test/Xp" }, "volume": 0.5 },
            { "soundType": "LevelUp", "clip": { "path": "Test/LevelUp" } },
            { "soundType": "Thunder", "clip": { "path": "Test/Zap" }, "volume": 0.9, "is3D": true },
            { "soundType": "Menu", "clip": { "path": "Test/Lobby" }, "volume": 0.5 },
            { "soundType": "InGameMusic", "clip": { "path": "Test/Fight" }, "volume": 0.4 } ] })");
        assets.Write("Scenes/Menu.json", MenuScene);
        assets.Write("Scenes/Game.json", GameScene);
        auto recording = std::make_unique<RecordingBackend>();
        backend = recording.get();
        engine = std::make_unique<Audio::AudioEngine>(std::move(recording));
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
    }
    void Frame(float delta = 0.1f) {
        runtime.BeginFrame(delta);
        runtime.Update();
        runtime.LateUpdate();
        engine->Update(runtime.Time());
        runtime.EndOfFrame();
    }
    // The load takes effect at the next frame's start, as in the game.
    void Load(const std::string& scene) {
        runtime.LoadSceneAsync(scene);
        Frame();
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }
    // Voices started with the clip at `path`, and how many of them still play.
    int Started(const std::string& path) const {
        int count = 0;
        for (const auto& [id, voice] : backend->Voices) count += voice.Clip == path ? 1 : 0;
        return count;
    }
    int StillPlaying(const std::string& path) const {
        int count = 0;
        for (const auto& [id, voice] : backend->Voices) count += voice.Clip == path && !voice.Stopped ? 1 : 0;
        return count;
    }
};

}  // namespace Velmora::Tests::SoundSupport
