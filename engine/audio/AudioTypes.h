// Makes the audio components (AudioSource, AudioListener) and clip references (AudioClipRef)
// usable in scene files and data assets. Safe to call more than once.
#pragma once

namespace Velmora::Audio {

void RegisterAudioTypes();

}  // namespace Velmora::Audio
