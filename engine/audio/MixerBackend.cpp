#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Velmora::Audio {

namespace {

// Far more than the game plays at once (its sound sets hold ten sources, plus music).
constexpr int MixChannels = 64;

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int mixChannels = Mix_AllocateChannels(MixChannels);
    return std::unique_ptr<MixerBackend>(new MixerBackend(frequency, channels, mixChannels));
}

MixerBackend::MixerBackend(int frequency, int channels, int mixChannels)
    : _frequency(frequency), _deviceChannels(channels), _owner(std::size_t(std::max(mixChannels, 0)), 0) {}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : _converted) Mix_FreeChunk(converted.Chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    const int hundredths = int(std::lround(pitch * 100.0f));
    const auto key = std::make_pair(clip.get(), hundredths);
    if (auto it = _converted.find(key); it != _converted.end()) return it->second.Chunk;

    // Linear interpolation is plenty for short effects and loops played back near their own rate.
    const double step = double(clip->SampleRate()) * (hundredths / 100.0) / _frequency;
    const std::size_t inFrames = clip->Frames();
    const std::size_t outFrames = inFrames == 0 ? 0 : std::size_t(std::ceil(double(inFrames) / step));
    const int inChannels = clip->Channels();
    const std::vector<float>& in = clip->Samples();
    Converted converted;
    converted.Clip = clip;
    converted.Samples.resize(outFrames * std::size_t(_deviceChannels));
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const std::size_t a = std::min(std::size_t(at), inFrames - 1);
        const std::size_t b = std::min(a + 1, inFrames - 1);
        const float t = float(at - double(a));
        for (int c = 0; c < _deviceChannels; ++c) {
            float value;
            if (_deviceChannels == 1) {
                // Every channel of the clip folded into the one speaker.
                float sa = 0, sb = 0;
                for (int k = 0; k < inChannels; ++k) {
                    sa += in[a * inChannels + k];
                    sb += in[b * inChannels + k];
                }
                value = (sa + (sb - sa) * t) / float(inChannels);
            } else {
                // Mono into every speaker; otherwise channel by channel, the last one repeated.
                const int k = std::min(c, inChannels - 1);
                const float sa = in[a * inChannels + k], sb = in[b * inChannels + k];
                value = sa + (sb - sa) * t;
            }
            converted.Samples[i * _deviceChannels + c] = std::int16_t(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
        }
    }
    if (converted.Samples.empty()) return nullptr;
    converted.Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(converted.Samples.data()),
                                        Uint32(converted.Samples.size() * sizeof(std::int16_t)));
    if (!converted.Chunk) return nullptr;
    Mix_Chunk* chunk = converted.Chunk;
    _converted.emplace(key, std::move(converted));
    return chunk;
}

void MixerBackend::Apply(int channel, VoiceMix mix) {
    Mix_Volume(channel, int(std::lround(std::clamp(mix.Gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const float pan = std::clamp(mix.Pan, -1.0f, 1.0f);
    // Balance, not a power law: the centre keeps both sides at full, so a flat sound is as loud
    // as the clip itself.
    const auto left = Uint8(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = Uint8(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

VoiceId MixerBackend::Start(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop, VoiceMix mix) {
    if (!clip) return 0;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    // The channel is chosen here rather than by the mixer so that its volume and panning are set
    // before the first sample is heard.
    int channel = -1;
    for (std::size_t c = 0; c < _owner.size() && channel < 0; ++c)
        if (!Mix_Playing(int(c))) channel = int(c);
    if (channel < 0) return 0;
    Apply(channel, mix);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    const VoiceId voice = ++_last == 0 ? ++_last : _last;
    // A voice whose sound ended on the device while its source's clock still ran loses the channel.
    if (_owner[std::size_t(channel)] != 0) _channelOf.erase(_owner[std::size_t(channel)]);
    _owner[std::size_t(channel)] = voice;
    _channelOf[voice] = channel;
    return voice;
}

void MixerBackend::Set(VoiceId voice, VoiceMix mix) {
    const auto it = _channelOf.find(voice);
    if (it == _channelOf.end()) return;
    Apply(it->second, mix);
}

void MixerBackend::Stop(VoiceId voice) {
    const auto it = _channelOf.find(voice);
    if (it == _channelOf.end()) return;
    Mix_HaltChannel(it->second);
    _owner[std::size_t(it->second)] = 0;
    _channelOf.erase(it);
}

}  // namespace Velmora::Audio
