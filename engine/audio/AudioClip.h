// A decoded sound: interleaved float samples in [-1, 1] at the file's own rate and channel count.
// Clips are immutable once made and shared by every source that plays them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Audio {

class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    // Decodes a RIFF/WAVE file held in memory: integer PCM of 8, 16, 24 or 32 bits or 32-bit float,
    // 1 to 8 channels. Throws AudioClipError naming `name` for anything else or a damaged file.
    static AudioClip FromWav(std::span<const std::uint8_t> bytes, const std::string& name);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t Frames() const { return _samples.size() / std::size_t(_channels); }
    // Seconds at normal pitch.
    double Length() const { return double(Frames()) / _sampleRate; }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
};

}  // namespace Velmora::Audio
