#include "game/frontend/sound/LobbyMusic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TaskWait.h"
#include "game/core/helpers/MonoExtensions.h"

namespace Velmora::Sounds {

using Audio::AudioSource;
using Scenes::Handle;

void LobbyMusic::OnStart() {
    if (_finished) return;
    const char* problem = nullptr;
    if (musicTracks.empty()) problem = "has no music tracks";
    else if (std::any_of(musicTracks.begin(), musicTracks.end(), [](const auto& track) { return !track; }))
        problem = "has a music track that is no audio source";
    else if (loop.x < 1 || loop.x >= loop.y)
        problem = "needs a loop range with 1 <= x < y";
    if (problem) {
        Log::Error("LobbyMusic on '{}' {} (loop x {}, y {}); the playlist stays silent", Owner().Name(), problem, loop.x, loop.y);
        return;
    }
    // A seed from the object's id would give every launch the same order.
    _random = Components::RandomGenerator::FromSeed(_seed ? *_seed : uint32_t(Helpers::MonoExtensions::SharedGenerator()()));
    _playlist = std::make_unique<Scenes::TaskScope>(Runtime().Tasks());
    _playlist->Start(Playlist());
}

Handle<AudioSource> LobbyMusic::Pick() { return musicTracks[std::size_t(_random.NextInt(0, int32_t(musicTracks.size())))]; }

// How long the current track runs before the next fade begins.
float LobbyMusic::Repeats(const AudioSource& track) {
    const int32_t n = _random.NextInt(loop.x, loop.y);
    return float(track.Clip.Length()) * float(n) - crossFadeTime;
}

Scenes::Task<> LobbyMusic::Playlist() {
    co_await Scenes::Delay(3.0f);
    _currentTrack = Pick();
    AudioSource* first = _currentTrack.Get();
    if (!first) co_return;
    first->Play();
    co_await Scenes::Delay(Repeats(*first));
    for (;;) {
        const Handle<AudioSource> next = Pick();
        if (!next || !_currentTrack) co_return;
        // Fading a track into itself would stop it at the end of the fade and leave the lobby
        // silent; the same pick simply plays on.
        if (!(next == _currentTrack)) {
            _playlist->Start(CrossFade(_currentTrack, next, crossFadeTime));
            _currentTrack = next;
        }
        co_await Scenes::Delay(std::max(crossFadeTime, 0.0f));
        // The track may have been removed during the fade.
        AudioSource* track = next.Get();
        if (!track) co_return;
        co_await Scenes::Delay(Repeats(*track));
    }
}

Scenes::Task<> LobbyMusic::CrossFade(Handle<AudioSource> from, Handle<AudioSource> to, float duration) {
    const float remembered = from ? from->Volume : maxVolume;
    if (AudioSource* incoming = to.Get()) {
        incoming->Volume = 0.0f;
        incoming->Play();
    }
    for (float t = 0.0f; t < duration;) {
        co_await Scenes::NextFrame();
        t += Runtime().Time().DeltaTime;
        const float k = std::clamp(t / duration, 0.0f, 1.0f);
        if (AudioSource* outgoing = from.Get()) outgoing->Volume = maxVolume * (1.0f - k);
        if (AudioSource* incoming = to.Get()) incoming->Volume = k * maxVolume;
    }
    if (AudioSource* incoming = to.Get()) incoming->Volume = maxVolume;
    if (AudioSource* outgoing = from.Get()) {
        outgoing->Stop();
        outgoing->Volume = remembered;
    }
}

void LobbyMusic::OnGameIsFinishHandler() {
    // A second fade-out running beside the first would halve the fade's time.
    if (_finished) return;
    _finished = true;
    _playlist.reset();
    StartTask(FadeOut());
}

Scenes::Task<> LobbyMusic::FadeOut() {
    // A cross-fade cut short by the end leaves its outgoing track sounding, often the louder one,
    // so every track still heard fades, not only the current one.
    const auto sounding = [this] {
        std::vector<AudioSource*> heard;
        for (const auto& track : musicTracks)
            if (AudioSource* source = track.Get(); source && source->IsPlaying() && source->Volume > 0.0f) heard.push_back(source);
        return heard;
    };
    while (!sounding().empty()) {
        co_await Scenes::NextFrame();
        for (AudioSource* source : sounding()) source->Volume -= Runtime().Time().DeltaTime;
    }
    for (const auto& track : musicTracks)
        if (AudioSource* source = track.Get()) source->Stop();
}

}  // namespace Velmora::Sounds
