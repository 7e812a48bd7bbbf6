// One entry of the sound table: which clip a sound type plays and how loud.
#pragma once

#include "engine/audio/AudioClipRef.h"
#include "game/enums/SoundType.h"

namespace Velmora::Sounds {

struct SoundClip {
    Enums::SoundType soundType = Enums::SoundType::None;
    Audio::AudioClipRef clip;
    float volume = 1.0f;
    // Nothing reads it: where a sound plays is chosen by the caller of SoundManager::Play.
    bool is3D = false;

    Enums::SoundType SoundType() const { return soundType; }
    const Audio::AudioClipRef& Clip() const { return clip; }
    float Volume() const { return volume; }
    bool Is3D() const { return is3D; }
};

}  // namespace Velmora::Sounds
