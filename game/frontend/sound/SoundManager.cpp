/*
 * Builds two sets of audio sources on child objects at creation, then serves a request by taking
 * an idle source, putting the table entry on it and starting it. Every start goes through PlayOn,
 * which first drops the ramp left from the source's previous sound. Ramps are tasks whose scopes
 * sit in _ramps under their source, so erasing an entry ends its task. Before OnCreate has run
 * both sets are empty and requests play nothing.
 */
#include "game/frontend/sound/SoundManager.h"

#include <algorithm>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TaskWait.h"
#include "engine/scene/Transform.h"

namespace Velmora::Sounds {

using Audio::AudioSource;
using Enums::SoundType;

bool SoundManager::IsSoundOn() { return Prefs::PreferenceStore::Current()->GetInt(SoundOnKey, 0) == 0; }

void SoundManager::SetIsSoundOn(bool on) { Prefs::PreferenceStore::Current()->SetInt(SoundOnKey, on ? 0 : 1); }

void SoundManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The base class may have requested this object's destruction; returning here keeps such a
    // manager from building sources and reading clips.
    if (IsDestroyRequested()) return;
    Scenes::SceneRuntime& runtime = Runtime();
    Scenes::SceneObject& mono = runtime.CreateObject(Owner().GetScene(), "MonoAudioSource", &Owner());
    for (int32_t i = 0; i < maxMultipleMonoSound; ++i) {
        auto& source = mono.AddComponent<AudioSource>();
        source.PlayOnAwake = false;
        _monoAudioSources.emplace_back(&source);
    }
    for (int32_t i = 0; i < maxMultipleStereoSound; ++i) {
        // Each positioned source gets an object of its own because a sound is placed by moving its
        // transform. The flat sources are never moved and share one object.
        Scenes::SceneObject& object = runtime.CreateObject(Owner().GetScene(), "StereoAudioSource " + std::to_string(i), &Owner());
        auto& source = object.AddComponent<AudioSource>();
        source.PlayOnAwake = false;
        source.SpatialBlend = 0.99f;
        source.ReverbZoneMix = 1.0f;
        source.DopplerLevel = 0.0f;
        source.Spread = 0.0f;
        source.MinDistance = 1.0f;
        source.MaxDistance = 20.0f;
        _stereoAudioSources.emplace_back(&source);
    }
    // Reading every clip now reports a missing or broken file (once, by its path) when the scene
    // starts instead of at the moment the sound is first wanted, and keeps decoding off the fight.
    if (soundData)
        for (const SoundClip& entry : soundData->soundClips) entry.Clip().TryLoad();
}

const SoundClip* SoundManager::Entry(SoundType soundType) const { return soundData ? soundData->GetSoundClip(soundType) : nullptr; }

// Searches in creation order and skips handles whose source is gone; null means the sound is
// dropped.
AudioSource* SoundManager::FirstFree(const std::vector<Scenes::Handle<AudioSource>>& sources) const {
    for (const auto& handle : sources)
        if (AudioSource* source = handle.Get(); source && !source->IsPlaying()) return source;
    return nullptr;
}

bool SoundManager::UpdateAudioSource(AudioSource& source, SoundType soundType) const {
    const SoundClip* entry = Entry(soundType);
    // The source is still untouched here, so a caller that gets false can leave it idle.
    if (!entry) return false;
    source.Clip = entry->Clip();
    source.Volume = entry->Volume();
    return true;
}

bool SoundManager::UpdateAudioSource(AudioSource& source, SoundType soundType, const float3& position) const {
    if (!UpdateAudioSource(source, soundType)) return false;
    source.GetTransform().SetPosition(position);
    return true;
}

void SoundManager::PlayOn(AudioSource& source) {
    // A ramp still running would go on writing the volume of the new sound.
    _ramps.erase(&source);
    source.Play();
}

void SoundManager::Play(SoundType soundType) {
    if (!IsSoundOn()) return;
    // Stopping comes before the search so that the sources it frees can be picked. It happens even
    // if the table has no LevelUp entry.
    if (soundType == SoundType::LevelUp) StopPlayingSounds();
    AudioSource* source = FirstFree(_monoAudioSources);
    if (source && UpdateAudioSource(*source, soundType)) PlayOn(*source);
}

void SoundManager::Play(SoundType soundType, const float3& position) {
    if (!IsSoundOn()) return;
    AudioSource* source = FirstFree(_stereoAudioSources);
    if (source && UpdateAudioSource(*source, soundType, position)) PlayOn(*source);
}

void SoundManager::StopPlayingSounds() {
    // Ends the ramps along with their sounds, so none keeps changing the volume of a stopped
    // source.
    _ramps.clear();
    for (const auto* set : {&_monoAudioSources, &_stereoAudioSources})
        for (const auto& handle : *set)
            if (AudioSource* source = handle.Get()) source->Stop();
}

void SoundManager::PlayOnIncrease(SoundType soundType, float coefficient) { PlayRamped(soundType, coefficient, true); }

void SoundManager::PlayOnDecrease(SoundType soundType, float coefficient) { PlayRamped(soundType, coefficient, false); }

void SoundManager::PlayRamped(SoundType soundType, float coefficient, bool up) {
    if (!IsSoundOn()) return;
    AudioSource* source = FirstFree(_monoAudioSources);
    if (!source || !UpdateAudioSource(*source, soundType)) return;
    const double length = source->Clip.Length();
    // Ramp divides by the length, and with a coefficient of 0 or less its counter would never
    // reach the end.
    const bool ramped = coefficient > 0.0f && length > 0.0;
    // Set before Play: the voice starts at the volume the source has then.
    source->Volume = ramped ? (up ? 0.0f : 1.0f) : (up ? 1.0f : 0.0f);
    // PlayOn erases the source's entry in _ramps, so the new ramp may be stored only after this
    // call.
    PlayOn(*source);
    if (!ramped) return;
    auto& ramp = _ramps[source] = std::make_unique<Scenes::TaskScope>(Runtime().Tasks());
    ramp->Start(Ramp(Scenes::Handle<AudioSource>(source), length, coefficient, up));
}

// The counter runs in clip seconds, scaled by the coefficient, and its share of the length is the
// volume. With a 4 s clip, coefficient 2 and up false, it starts at 4, stands at 3 after half a
// second (volume 0.75) and reaches 0 after 2 s.
Scenes::Task<> SoundManager::Ramp(Scenes::Handle<AudioSource> handle, double length, float coefficient, bool up) {
    double counter = up ? 0.0 : length;
    for (;;) {
        co_await Scenes::NextFrame();
        AudioSource* source = handle.Get();
        if (!source) co_return;
        counter += (up ? 1.0 : -1.0) * double(Runtime().Time().DeltaTime) * coefficient;
        // Testing for the end before the division keeps an overshooting frame from setting a
        // volume outside 0 to 1.
        if (up ? counter >= length : counter <= 0.0) {
            source->Volume = up ? 1.0f : 0.0f;
            co_return;
        }
        source->Volume = float(counter / length);
    }
}

}  // namespace Velmora::Sounds
