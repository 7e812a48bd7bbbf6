// The building blocks of the game's sounds: a mono float buffer at 44.1 kHz and the voices that
// add into it. Everything is computed from the arguments alone (noise included), so the files
// come out the same on every build.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Velmora::Synth {

constexpr int Rate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

struct Buffer {
    std::vector<float> Samples;
    // A loop: notes that run past the end come back in at the start, so the seam is inaudible.
    bool Wraps = false;

    static Buffer Seconds(double seconds, bool wraps = false);
    void Add(std::size_t index, float value);
    std::size_t Size() const { return Samples.size(); }
};

// Attack in seconds, then an exponential decay with time constant `decay`, cut smoothly to 0 over
// the last `release` seconds of `length`.
struct Envelope {
    double Attack = 0.005;
    double Decay = 1e9;
    double Release = 0.01;
    float At(double t, double length) const;
};

struct ToneSpec {
    double Start = 0;
    double Length = 0.2;
    double From = 440;      // Hz at the start
    double To = 0;          // Hz at the end (exponential glide); 0 keeps From
    Wave Shape = Wave::Sine;
    float Amplitude = 0.5f;
    Envelope Env{};
    double VibratoHz = 0;
    double VibratoDepth = 0;  // in semitones
};
void Tone(Buffer& out, const ToneSpec& spec);

struct NoiseSpec {
    double Start = 0;
    double Length = 0.1;
    float Amplitude = 0.5f;
    Envelope Env{};
    double LowPassFrom = 8000;  // Hz, gliding to LowPassTo
    double LowPassTo = 0;       // 0 keeps LowPassFrom
    double HighPass = 0;        // Hz; 0 for none
    std::uint32_t Seed = 1;
};
void Noise(Buffer& out, const NoiseSpec& spec);

// A struck bell or coin: a few inharmonic partials, the higher ones dying sooner.
void Bell(Buffer& out, double start, double frequency, double length, float amplitude);

double Midi(int note);

// Removes any offset, softens the edges (a loop keeps its seam) and scales the peak to `peak`.
void Finish(Buffer& buffer, float peak);

// 16-bit PCM, mono, 44.1 kHz.
void WriteWav(const Buffer& buffer, const std::filesystem::path& file);

}  // namespace Velmora::Synth
