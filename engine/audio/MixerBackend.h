// The sound device through SDL2_mixer: 44.1 kHz 16-bit stereo (or what the device offers), one
// mixer channel per voice. A clip is converted to the device's rate and channels, and resampled
// for its pitch, the first time it plays at that pitch (to the nearest hundredth); the converted
// copy is kept while the backend lives.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Velmora::Audio {

class MixerBackend final : public AudioBackend {
public:
    // Null, with the reason in `error`, when the device cannot be opened.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::string_view Name() const override { return "SDL2_mixer"; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, VoiceMix mix) override;
    void Set(VoiceId voice, VoiceMix mix) override;
    void Stop(VoiceId voice) override;

    int Frequency() const { return _frequency; }
    int DeviceChannels() const { return _deviceChannels; }
    // Voices started and not yet stopped or overtaken by another on their mixer channel.
    int ActiveVoices() const { return int(_channelOf.size()); }

private:
    MixerBackend(int frequency, int channels, int mixChannels);
    struct Converted {
        std::shared_ptr<const AudioClip> Clip;  // keeps the key's address from being reused
        std::vector<std::int16_t> Samples;
        Mix_Chunk* Chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    static void Apply(int channel, VoiceMix mix);

    int _frequency;
    int _deviceChannels;
    std::map<std::pair<const AudioClip*, int>, Converted> _converted;
    std::vector<VoiceId> _owner;  // per mixer channel: the voice last started on it
    std::unordered_map<VoiceId, int> _channelOf;
    VoiceId _last = 0;
};

}  // namespace Velmora::Audio
