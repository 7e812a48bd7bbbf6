// Where audio clips come from: `Sounds/GoldCollect` names the file Sounds/GoldCollect.wav, looked
// for first below the asset root's Audio/ folder (hand-made clips) and then in the build's
// generated audio folder (the sounds the build synthesises). Each file is decoded once per process
// and the one clip shared by every caller. Paths follow the asset rules: relative, '/'-separated,
// no empty, "." or ".." segment, no backslash, and never a file outside its folder. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Velmora::Audio {

class AudioClips {
public:
    // Throws AudioClipError naming `path` when it is malformed, missing, or not a readable WAV file.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    // Load, but a failure is logged as an error (once per path) and gives null.
    static std::shared_ptr<const AudioClip> TryLoad(const std::string& path);

    // The folders searched, in order.
    static std::vector<std::filesystem::path> Roots();
    // Replaces the generated folder (for tests); an empty path goes back to the build's own.
    static void SetGeneratedRoot(std::filesystem::path root);
    static std::filesystem::path GeneratedRoot();
};

}  // namespace Velmora::Audio
