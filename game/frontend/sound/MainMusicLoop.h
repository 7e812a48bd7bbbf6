// The music player that survives scene loads: it plays the lobby track in "Menu" and the fight
// track in "Game" (the entries Menu and InGameMusic of the sound table), choosing again on every
// scene load, and mutes or unmutes with the sound setting. It plays through the audio source on its
// own object. Only the first player lives: one that another scene brings along later removes its
// object at creation, so loading the lobby again never starts a second track on top of the first.
#pragma once

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace Velmora::Sounds {

class MainMusicLoop final : public Scenes::Component {
public:
    // Chooses the scene's track and plays it, unless sound is off or the music was already chosen
    // for this very scene (a scene loaded again is a new scene and restarts its track).
    void SwitchMusic(Scenes::Scene& scene);
    // On: choose for the active scene (see SwitchMusic) and unmute; off: mute, keep playing.
    void UpdatePlayability(bool soundOn);

    Audio::AudioSource* MusicSource() const { return _mainMusicAudioSource.Get(); }
    // The player that lives, or null.
    static MainMusicLoop* Instance() { return instance.Get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Scenes::Scene& scene) { SwitchMusic(scene); }

    static inline Scenes::Handle<MainMusicLoop> instance;
    Scenes::Handle<Audio::AudioSource> _mainMusicAudioSource;
    uint32_t _currentScene = 0;  // the id of the scene last chosen for; ids start at 1
    bool _duplicate = false;
};

}  // namespace Velmora::Sounds
