// Plays every short sound of the game by its SoundType from two small fixed sets of sources: flat
// ones for the interface and pick-ups, positioned ones for effects in the world. A sound finds the
// first source of its set that is not playing; when all are busy it is dropped, never queued and
// never stealing a source (except LevelUp, which first stops everything). A type without an
// entry in the sound table plays nothing, and with sound switched off nothing plays at all.
//
// Sound on/off is the preference "SoundOn", stored inverted: 0 or absent is on, 1 is off.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Task.h"
#include "engine/scene/TaskScope.h"
#include "game/frontend/sound/SoundData.h"
#include "game/patterns/MonoSingleton.h"

namespace Velmora::Sounds {

class SoundManager final : public Patterns::MonoSingleton<SoundManager> {
public:
    static constexpr const char* SoundOnKey = "SoundOn";

    int32_t maxMultipleMonoSound = 5;
    int32_t maxMultipleStereoSound = 5;
    Scenes::AssetRef<SoundData> soundData;

    // Read from and written to the installed preference store.
    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);

    void Play(Enums::SoundType soundType);
    void Play(Enums::SoundType soundType, const float3& position);
    // Puts the entry's clip and volume (and the position) on a source; false when there is no entry.
    bool UpdateAudioSource(Audio::AudioSource& source, Enums::SoundType soundType) const;
    bool UpdateAudioSource(Audio::AudioSource& source, Enums::SoundType soundType, const float3& position) const;
    void StopPlayingSounds();

    // Play on a free flat source with the volume ramped from 0 up to 1 (or from 1 down to 0) over
    // the clip's length divided by `coefficient`. A coefficient that is not above 0, or a clip
    // without length, sets the end volume at once.
    void PlayOnIncrease(Enums::SoundType soundType, float coefficient);
    void PlayOnDecrease(Enums::SoundType soundType, float coefficient);

    const std::vector<Scenes::Handle<Audio::AudioSource>>& MonoAudioSources() const { return _monoAudioSources; }
    const std::vector<Scenes::Handle<Audio::AudioSource>>& StereoAudioSources() const { return _stereoAudioSources; }

protected:
    void OnCreate() override;

private:
    const SoundClip* Entry(Enums::SoundType soundType) const;
    Audio::AudioSource* FirstFree(const std::vector<Scenes::Handle<Audio::AudioSource>>& sources) const;
    void PlayOn(Audio::AudioSource& source);
    void PlayRamped(Enums::SoundType soundType, float coefficient, bool up);
    Scenes::Task<> Ramp(Scenes::Handle<Audio::AudioSource> source, double length, float coefficient, bool up);

    std::vector<Scenes::Handle<Audio::AudioSource>> _monoAudioSources;
    std::vector<Scenes::Handle<Audio::AudioSource>> _stereoAudioSources;
    // The volume ramp running on a flat source; it ends when the manager stops the source or gives
    // it another sound, so it never turns a later sound up or down.
    std::map<const Audio::AudioSource*, std::unique_ptr<Scenes::TaskScope>> _ramps;
};

}  // namespace Velmora::Sounds
