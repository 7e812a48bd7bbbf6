// The game's sound: one per app, made at start-up and updated once a frame after the scripts'
// late updates (so positions are final). Open() plays through the sound device when it opens and
// otherwise says so once and plays silently; sources behave the same either way (see
// AudioSource). The newest engine alive is the current one, which sources play through.
//
//   auto audio = Audio::AudioEngine::Open();
//   loop.OnRender([&](const Scenes::SceneTime& time) { audio->Update(time); });
//
// Main thread only.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/SceneTime.h"

namespace Velmora::Audio {

class AudioSource;

class AudioEngine {
public:
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // The device through SDL2_mixer, or the silent backend (with one warning) when it cannot open.
    static std::unique_ptr<AudioEngine> Open();
    // The newest engine alive, or null.
    static AudioEngine* Current();

    AudioBackend& Backend() const { return *_backend; }

    // Advances every playing source's clock by the frame's unscaled time, stops those whose
    // clip has ended, and hands the others' volume and panning to the backend.
    void Update(const Scenes::SceneTime& time);

private:
    friend class AudioSource;
    std::unique_ptr<AudioBackend> _backend;
};

}  // namespace Velmora::Audio
