// The lobby's optional playlist: after 3 s it plays a track picked at random from musicTracks, lets
// it run a random whole number n of clip lengths (loop.x <= n < loop.y), then cross-fades to the
// next pick over crossFadeTime, for as long as it lives. The tracks are audio sources (looping
// ones, normally) placed by the designer; the fades set their volumes up to maxVolume.
//
// Each playlist draws its order from a seed of its own, taken at start from the process-wide
// generator (fixed by --seed for a reproducible run) unless SetSeed chose one before.
//
// A playlist that cannot run (no tracks, a missing track, or a repeat range without a whole number
// of at least 1 in it) is refused with one error at start and stays silent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Task.h"
#include "engine/scene/TaskScope.h"
#include "game/components/RandomGenerator.h"

namespace Velmora::Sounds {

// Whole numbers from x up to, not including, y.
struct LoopRange {
    int32_t x = 1;
    int32_t y = 2;
};

class LobbyMusic final : public Scenes::Component {
public:
    std::vector<Scenes::Handle<Audio::AudioSource>> musicTracks;
    float crossFadeTime = 2.0f;
    LoopRange loop;
    float maxVolume = 1.0f;

    // Ends the playlist: the tracks still heard (the current one, and the outgoing one of a
    // cross-fade this cuts short) fade out by one volume unit per second, then every track stops.
    // Only the first call counts, and a playlist finished before it started never starts.
    void OnGameIsFinishHandler();

    // Fixes the order of the picks; only before the playlist starts.
    void SetSeed(uint32_t seed) { _seed = seed; }

    bool IsRunning() const { return _playlist != nullptr; }
    Audio::AudioSource* CurrentTrack() const { return _currentTrack.Get(); }

    void OnStart() override;

private:
    Scenes::Task<> Playlist();
    Scenes::Task<> CrossFade(Scenes::Handle<Audio::AudioSource> from, Scenes::Handle<Audio::AudioSource> to, float duration);
    Scenes::Task<> FadeOut();
    Scenes::Handle<Audio::AudioSource> Pick();
    float Repeats(const Audio::AudioSource& track);

    Scenes::Handle<Audio::AudioSource> _currentTrack;
    std::unique_ptr<Scenes::TaskScope> _playlist;
    Components::RandomGenerator _random;
    std::optional<uint32_t> _seed;
    bool _finished = false;
};

}  // namespace Velmora::Sounds
