/*
 * Starts and stops a voice on the current engine and keeps its own playback clock, since the
 * backend never reports an end. Enabling puts a source in the shared list that the engine walks
 * each frame, calling Advance and then sending the new mix if it still plays. Release is the one
 * way back to the idle state, for stopping, restarting, destruction and the end of a clip.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Transform.h"

namespace Velmora::Audio {

namespace {

std::vector<AudioSource*>& EnabledList() {
    static std::vector<AudioSource*> sources;
    return sources;
}

}  // namespace

const std::vector<AudioSource*>& AudioSource::EnabledSources() { return EnabledList(); }

AudioSource::~AudioSource() {
    Release();
    LeaveEnabledList();
}

void AudioSource::OnEnable() {
    if (_enabledSlot == NotEnabled) {
        _enabledSlot = EnabledList().size();
        EnabledList().push_back(this);
    }
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    LeaveEnabledList();
}

void AudioSource::LeaveEnabledList() {
    if (_enabledSlot == NotEnabled) return;
    std::vector<AudioSource*>& list = EnabledList();
    AudioSource* last = list.back();
    // Moves the last entry into the gap, so removal takes constant time but does not keep order:
    // A, B, C without A becomes C, B. This source's own slot is reset last because it may itself
    // be the last entry.
    list[_enabledSlot] = last;
    last->_enabledSlot = _enabledSlot;
    list.pop_back();
    _enabledSlot = NotEnabled;
}

VoiceMix AudioSource::CurrentMix() const {
    const AudioListener* listener = AudioListener::Active();
    const ListenerPose pose = listener ? listener->Pose() : ListenerPose{};
    return MixFor({Volume, Mute, SpatialBlend, MinDistance, MaxDistance}, GetTransform().Position(), listener ? &pose : nullptr);
}

void AudioSource::Play() {
    Release();
    AudioEngine* engine = AudioEngine::Current();
    if (!engine || !IsActiveAndEnabled()) return;
    std::shared_ptr<const AudioClip> clip = Clip.TryLoad();
    if (!clip) return;
    _playingClip = std::move(clip);
    // Pitch and loop are copied at the start so that the clock matches the voice; later changes to
    // the fields wait for the next Play. Clamping alone would let a NaN through.
    _playingPitch = std::clamp(std::isfinite(Pitch) ? Pitch : 1.0f, MinPitch, MaxPitch);
    _playingLoop = Loop;
    _engine = engine;
    _voice = engine->Backend().Start(_playingClip, _playingPitch, _playingLoop, CurrentMix());
    _position = 0.0;
    // A voice id of 0 still counts as playing, so the clock runs the same without sound.
    _playing = true;
    _clockStarted = false;
}

void AudioSource::Stop() { Release(); }

void AudioSource::Release() {
    if (_engine && _voice != 0) _engine->Backend().Stop(_voice);
    _engine = nullptr;
    _voice = 0;
    _playingClip.reset();
    _playing = false;
    _position = 0.0;
}

void AudioSource::Advance(double seconds) {
    // A clip played during a frame has barely begun when that frame's update runs.
    if (!_clockStarted) {
        _clockStarted = true;
        return;
    }
    _position += seconds * _playingPitch;
    const double length = _playingClip->Length();
    if (_position < length) return;
    if (_playingLoop && length > 0.0) {
        // Keeps the overshoot: 2.3 seconds into a 2-second loop becomes 0.3.
        _position = std::fmod(_position, length);
    } else if (!_playingLoop) {
        Release();
    } else {
        // A looping clip of zero length stays at the start, as fmod with 0 would give NaN.
        _position = 0.0;
    }
}

}  // namespace Velmora::Audio
