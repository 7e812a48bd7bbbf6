// Makes the sound table, the sound manager and the music players usable in scene files and data
// assets (and the audio engine's own types with them). Safe to call more than once.
#pragma once

namespace Velmora::Sounds {

void RegisterSoundTypes();

}  // namespace Velmora::Sounds
