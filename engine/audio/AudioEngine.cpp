#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"
#include "engine/core/Log.h"

namespace Velmora::Audio {

namespace {

std::vector<AudioEngine*>& Alive() {
    static std::vector<AudioEngine*> engines;
    return engines;
}

}  // namespace

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
    if (!_backend) _backend = std::make_unique<SilentBackend>();
    Alive().push_back(this);
}

AudioEngine::~AudioEngine() {
    // Voices belong to the backend that goes with us; sources must not hold on to them.
    for (AudioSource* source : AudioSource::EnabledSources())
        if (source->_engine == this) source->Release();
    std::erase(Alive(), this);
}

std::unique_ptr<AudioEngine> AudioEngine::Open() {
    std::string error;
    if (auto mixer = MixerBackend::Open(error)) return std::make_unique<AudioEngine>(std::move(mixer));
    Log::Warn("no sound device ({}); the game runs without sound", error);
    return std::make_unique<AudioEngine>(std::make_unique<SilentBackend>());
}

AudioEngine* AudioEngine::Current() { return Alive().empty() ? nullptr : Alive().back(); }

void AudioEngine::Update(const Scenes::SceneTime& time) {
    // No callbacks run from here, so the list cannot change while it is walked, except for
    // sources that stop themselves (which stay in it).
    for (AudioSource* source : AudioSource::EnabledSources()) {
        if (!source->_playing || source->_engine != this) continue;
        source->Advance(time.UnscaledDeltaTime);
        if (source->_playing) _backend->Set(source->_voice, source->CurrentMix());
    }
}

}  // namespace Velmora::Audio
