// The error for an audio clip that cannot be found or read. The message names the clip's path and
// what is wrong with it:
//   audio clip 'Sounds/GoldCollect': not a RIFF/WAVE file
#pragma once

#include <stdexcept>
#include <string>

namespace Velmora::Audio {

class AudioClipError : public std::runtime_error {
public:
    AudioClipError(std::string path, const std::string& problem)
        : std::runtime_error("audio clip '" + path + "': " + problem), _path(std::move(path)) {}

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Velmora::Audio
