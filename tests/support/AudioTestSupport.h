// Audio test helpers: a backend that records what the engine asks of it, clips made in memory,
// WAV files written byte by byte, and a scene runtime whose frames end with an audio update.
#pragma once

#include <cstdlib>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneRuntime.h"

namespace Velmora::Tests::AudioSupport {

// Tests never touch a real sound card, whichever test runs first.
inline const bool DummyDriver = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

struct VoiceRecord {
    std::string Clip;
    float Pitch = 1.0f;
    bool Loop = false;
    Audio::VoiceMix Mix;
    bool Stopped = false;
};

class RecordingBackend final : public Audio::AudioBackend {
public:
    std::string_view Name() const override { return "recording"; }
    Audio::VoiceId Start(const std::shared_ptr<const Audio::AudioClip>& clip, float pitch, bool loop, Audio::VoiceMix mix) override {
        Voices[++_last] = {clip->Name(), pitch, loop, mix, false};
        return _last;
    }
    void Set(Audio::VoiceId voice, Audio::VoiceMix mix) override {
        if (auto it = Voices.find(voice); it != Voices.end()) it->second.Mix = mix;
    }
    void Stop(Audio::VoiceId voice) override {
        if (auto it = Voices.find(voice); it != Voices.end()) it->second.Stopped = true;
    }
    int Playing() const {
        int count = 0;
        for (const auto& [id, voice] : Voices) count += voice.Stopped ? 0 : 1;
        return count;
    }
    const VoiceRecord& LastVoice() const { return Voices.rbegin()->second; }

    std::map<Audio::VoiceId, VoiceRecord> Voices;

private:
    Audio::VoiceId _last = 0;
};

// A silent clip of `seconds` at 1 kHz, mono, so lengths come out exact.
inline Audio::AudioClipRef ClipOf(double seconds, std::string name = "clip") {
    return Audio::AudioClipRef::Of(std::make_shared<const Audio::AudioClip>(
        std::move(name), 1000, 1, std::vector<float>(std::size_t(seconds * 1000 + 0.5), 0.0f)));
}

// A RIFF/WAVE file with one format chunk and one data chunk holding `data` as given.
inline std::vector<std::uint8_t> WavBytes(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                          const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(std::uint8_t(v)); out.push_back(std::uint8_t(v >> 8)); };
    const std::uint16_t block = std::uint16_t(channels * bits / 8);
    text("RIFF");
    u32(std::uint32_t(36 + data.size()));
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * block);
    u16(block);
    u16(bits);
    text("data");
    u32(std::uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// 16-bit mono PCM of `frames` silent frames at `rate`.
inline std::vector<std::uint8_t> SilentWav(std::size_t frames, std::uint32_t rate = 8000) {
    return WavBytes(1, 1, rate, 16, std::vector<std::uint8_t>(frames * 2, 0));
}

// A scene runtime plus an audio engine on a recording backend; Frame runs the scene's callbacks
// and then the audio update, as the app does.
struct AudioScene {
    Scenes::SceneRuntime runtime;
    Scenes::Scene& scene = runtime.CreateScene("Audio");
    RecordingBackend* backend;
    std::unique_ptr<Audio::AudioEngine> engine;

    AudioScene() {
        auto recording = std::make_unique<RecordingBackend>();
        backend = recording.get();
        engine = std::make_unique<Audio::AudioEngine>(std::move(recording));
    }

    // An active object with a source that waits to be told to play.
    Audio::AudioSource& Source(Audio::AudioClipRef clip, std::string name = "Source") {
        Scenes::SceneObject& object = runtime.CreateObject(scene, std::move(name));
        auto& source = object.AddComponent<Audio::AudioSource>();
        source.PlayOnAwake = false;
        source.Clip = std::move(clip);
        runtime.Activate(object);
        return source;
    }
    Scenes::SceneObject& Object(std::string name) {
        Scenes::SceneObject& object = runtime.CreateObject(scene, std::move(name));
        return object;
    }
    void Frame(float delta) {
        runtime.BeginFrame(delta);
        runtime.Update();
        runtime.LateUpdate();
        engine->Update(runtime.Time());
        runtime.EndOfFrame();
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }
};

}  // namespace Velmora::Tests::AudioSupport
