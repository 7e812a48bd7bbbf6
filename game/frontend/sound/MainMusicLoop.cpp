/*
 * Keeps one audio source playing the track of the active scene. Scene loads reach SwitchMusic
 * directly, while start-up and changes of the sound setting go through UpdatePlayability, which
 * calls SwitchMusic before it unmutes. Both paths share _currentScene, so a scene reported twice
 * in a row does not start its track over.
 */
#include "game/frontend/sound/MainMusicLoop.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "game/frontend/SettingsManager.h"
#include "game/frontend/sound/SoundManager.h"

namespace Velmora::Sounds {

namespace {

using SceneHandler = Core::Delegate<void(Scenes::Scene&)>;
using SoundHandler = Core::Delegate<void(bool)>;

}  // namespace

void MainMusicLoop::OnCreate() {
    if (MainMusicLoop* first = instance.Get(); first && first != this) {
        // The flag keeps OnEnable from subscribing a player whose object is being destroyed.
        _duplicate = true;
        Runtime().Destroy(Owner());
        return;
    }
    instance = Scenes::Handle<MainMusicLoop>(this);
    _mainMusicAudioSource = Scenes::Handle<Audio::AudioSource>(Owner().GetComponent<Audio::AudioSource>());
    if (!_mainMusicAudioSource) Log::Error("MainMusicLoop on '{}' has no AudioSource to play through", Owner().Name());
    Runtime().MarkSurviveLoads(Owner());
}

void MainMusicLoop::OnEnable() {
    if (_duplicate) return;
    Runtime().SceneLoaded.Add(SceneHandler::From<&MainMusicLoop::OnSceneLoaded>(this));
    Frontend::SettingsManager::OnSoundUpdate.Add(SoundHandler::From<&MainMusicLoop::UpdatePlayability>(this));
}

void MainMusicLoop::OnDisable() {
    // Has to name the same method and object pairs as OnEnable, or a subscription would outlive
    // the disable.
    Runtime().SceneLoaded.Remove(SceneHandler::From<&MainMusicLoop::OnSceneLoaded>(this));
    Frontend::SettingsManager::OnSoundUpdate.Remove(SoundHandler::From<&MainMusicLoop::UpdatePlayability>(this));
}

void MainMusicLoop::OnStart() { UpdatePlayability(SoundManager::IsSoundOn()); }

void MainMusicLoop::UpdatePlayability(bool soundOn) {
    Audio::AudioSource* source = _mainMusicAudioSource.Get();
    if (soundOn) {
        // SwitchMusic reads the stored preference, not soundOn, so the preference must be written
        // before the event is raised; otherwise no track is chosen here.
        if (Scenes::Scene* active = Runtime().ActiveScene()) SwitchMusic(*active);
        if (source) source->Mute = false;
    } else if (source) {
        source->Mute = true;
    }
}

void MainMusicLoop::SwitchMusic(Scenes::Scene& scene) {
    // With sound off the scene is not recorded, so switching sound on later still chooses its
    // track.
    if (!SoundManager::IsSoundOn() || scene.Id() == _currentScene) return;
    _currentScene = scene.Id();
    Audio::AudioSource* source = _mainMusicAudioSource.Get();
    if (!source) return;
    SoundManager* sounds = SoundManager::Instance();
    if (scene.Name() == "Menu") {
        Log::Get().debug("Menu");
        if (sounds) sounds->UpdateAudioSource(*source, Enums::SoundType::Menu);
    } else if (scene.Name() == "Game") {
        Log::Get().debug("Game");
        if (sounds) sounds->UpdateAudioSource(*source, Enums::SoundType::InGameMusic);
    }
    // A scene with any other name plays whatever clip and volume the source already holds.
    source->Play();
}

}  // namespace Velmora::Sounds
