// A scene component that plays one clip at a time. Whether it is playing follows its own clock,
// not the sound device: Play starts the clock at 0 and each AudioEngine::Update after that frame
// advances it by the frame's real (unscaled) time multiplied by the pitch; a clip that does not
// loop stops once the clock reaches its length. So IsPlaying answers the same on every machine,
// with or without a device.
//
// Nothing plays without an AudioEngine: Play does nothing then. Disabling or destroying the
// component stops it; with PlayOnAwake it plays each time it is enabled. Changes to Volume, Mute
// and the spatial settings are heard from the next engine update on; Clip, Pitch and Loop are taken
// at Play. ReverbZoneMix, DopplerLevel and Spread are kept for the designer's sake but change
// nothing (there are no reverb zones, and pitch is fixed while a voice plays).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioMix.h"
#include "engine/scene/Component.h"

namespace Velmora::Audio {

class AudioEngine;

class AudioSource final : public Scenes::Component {
public:
    // Pitches beyond this range are held at its ends.
    static constexpr float MinPitch = 0.1f;
    static constexpr float MaxPitch = 3.0f;

    ~AudioSource() override;

    AudioClipRef Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    bool Mute = false;
    bool PlayOnAwake = true;
    float SpatialBlend = 0.0f;
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    float ReverbZoneMix = 1.0f;
    float DopplerLevel = 1.0f;
    float Spread = 0.0f;

    // Starts Clip from its beginning (a playing source starts over). Without a clip, a clip that
    // cannot be read (logged once), an engine, or while not active and enabled, the source is left
    // stopped.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip, at its own speed.
    double PlaybackTime() const { return _position; }

    // How the source is heard now, with the current engine's listener.
    VoiceMix CurrentMix() const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled sources, in no particular order; the engine walks them every update.
    static const std::vector<AudioSource*>& EnabledSources();

private:
    friend class AudioEngine;
    // Called by the engine once per update while playing.
    void Advance(double seconds);
    void Release();
    void LeaveEnabledList();

    static constexpr size_t NotEnabled = size_t(-1);

    std::shared_ptr<const AudioClip> _playingClip;
    AudioEngine* _engine = nullptr;
    VoiceId _voice = 0;
    double _position = 0.0;
    float _playingPitch = 1.0f;
    bool _playingLoop = false;
    bool _playing = false;
    bool _clockStarted = false;
    // Where this source sits in the enabled list, so that enabling and disabling cost the same
    // however many sources there are.
    size_t _enabledSlot = NotEnabled;
};

}  // namespace Velmora::Audio
