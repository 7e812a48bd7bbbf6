// What the audio engine plays through. A voice is one playing clip; the engine keeps the time
// itself (see AudioEngine), so a backend only starts, adjusts and stops voices and never reports
// back. Ids are never 0; a voice the backend could not start is 0, and calls with an unknown or
// finished voice do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Velmora::Audio {

using VoiceId = std::uint32_t;

// How loud a voice is and where it sits: Gain in [0, 1], Pan from -1 (left) to 1 (right).
struct VoiceMix {
    float Gain = 1.0f;
    float Pan = 0.0f;
    friend bool operator==(const VoiceMix&, const VoiceMix&) = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;
    // Plays `clip` from its start, `pitch` times as fast (and as high), over and over when `loop`.
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, VoiceMix mix) = 0;
    virtual void Set(VoiceId voice, VoiceMix mix) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

// Plays nothing; stands in when there is no sound device, so the game runs on unchanged.
class SilentBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
    VoiceId Start(const std::shared_ptr<const AudioClip>&, float, bool, VoiceMix) override { return ++_last; }
    void Set(VoiceId, VoiceMix) override {}
    void Stop(VoiceId) override {}

private:
    VoiceId _last = 0;
};

}  // namespace Velmora::Audio
