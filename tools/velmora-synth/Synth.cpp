/*
 * Generates the voices and turns a finished buffer into a WAV file. Tone and Noise compute one
 * sample at a time, shape it with the envelope and mix it in through Buffer::Add, which decides
 * what happens past the end; Bell is built from several Tones. Finish belongs after the last voice
 * and before WriteWav, which clips anything beyond full scale.
 */
#include "tools/velmora-synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace Velmora::Synth {

namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

// Band-limited enough for these pitches: a handful of harmonics, none above 16 kHz.
double Oscillator(Wave shape, double phase, double frequency) {
    // Sine needs no harmonics, so its case in the switch below is never reached.
    if (shape == Wave::Sine) return std::sin(phase);
    // At 2000 Hz this allows 8 harmonics; at 440 Hz it would allow 36, and the cap of 12 applies.
    // The fundamental is kept even above 16 kHz.
    const int limit = std::max(1, int(16000.0 / std::max(frequency, 1.0)));
    const int count = std::min(limit, 12);
    double sum = 0;
    for (int k = 1; k <= count; ++k) {
        switch (shape) {
            case Wave::Triangle:
                // Odd harmonics with alternating signs: +1, -1/9, +1/25 and so on. The factor 8/π²
                // brings the peak close to 1.
                if (k % 2) sum += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(k * phase) / double(k * k) * 8.0 / (std::numbers::pi * std::numbers::pi);
                break;
            case Wave::Square:
                if (k % 2) sum += std::sin(k * phase) / k * 4.0 / std::numbers::pi;
                break;
            case Wave::Saw: sum += (k % 2 ? 1.0 : -1.0) * std::sin(k * phase) / k * 2.0 / std::numbers::pi; break;
            case Wave::Sine: break;
        }
    }
    return sum;
}

// Xorshift generator. A state of 0 would stay 0 for good, so callers must start it from another
// value.
std::uint32_t Next(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

Buffer Buffer::Seconds(double seconds, bool wraps) {
    Buffer buffer;
    buffer.Samples.assign(std::size_t(std::lround(seconds * Rate)), 0.0f);
    buffer.Wraps = wraps;
    return buffer;
}

// Adds instead of overwriting, which is how voices mix. Without Wraps, samples past the end are
// dropped.
void Buffer::Add(std::size_t index, float value) {
    if (Wraps) index %= Samples.size();
    if (index < Samples.size()) Samples[index] += value;
}

float Envelope::At(double t, double length) const {
    if (t < 0 || t >= length) return 0.0f;
    // The decay counts from the end of the attack, so both branches meet at level 1.
    double level = Attack > 0 && t < Attack ? t / Attack : std::exp(-(t - Attack) / Decay);
    // Multiplies the level already reached: with a length of 0.12 and a release of 0.02, t = 0.11
    // gives half.
    if (Release > 0 && t > length - Release) level *= (length - t) / Release;
    return float(level);
}

void Tone(Buffer& out, const ToneSpec& spec) {
    const std::size_t first = std::size_t(std::lround(spec.Start * Rate));
    const std::size_t count = std::size_t(std::lround(spec.Length * Rate));
    const double to = spec.To > 0 ? spec.To : spec.From;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / Rate;
        // Equal times give equal pitch ratios: 300 to 1200 Hz passes 600 halfway. From must be
        // above 0.
        double frequency = spec.From * std::pow(to / spec.From, t / spec.Length);
        if (spec.VibratoDepth > 0) frequency *= std::pow(2.0, spec.VibratoDepth / 12.0 * std::sin(Tau * spec.VibratoHz * t));
        out.Add(first + i, float(Oscillator(spec.Shape, phase, frequency)) * spec.Amplitude * spec.Env.At(t, spec.Length));
        // Phase is accumulated because the frequency changes from sample to sample. It wraps at 64
        // whole turns, which every harmonic also completes, so no jump is heard.
        phase = std::fmod(phase + Tau * frequency / Rate, Tau * 64.0);
    }
}

void Noise(Buffer& out, const NoiseSpec& spec) {
    const std::size_t first = std::size_t(std::lround(spec.Start * Rate));
    const std::size_t count = std::size_t(std::lround(spec.Length * Rate));
    const double to = spec.LowPassTo > 0 ? spec.LowPassTo : spec.LowPassFrom;
    // The added 1 keeps seed 0 from producing the stuck zero state.
    std::uint32_t state = spec.Seed * 2654435761u + 1u;
    double low = 0, lowOfHigh = 0;
    const double highCoefficient = spec.HighPass > 0 ? 1.0 - std::exp(-Tau * spec.HighPass / Rate) : 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / Rate;
        const double white = double(Next(state)) / 2147483648.0 - 1.0;
        const double cutoff = spec.LowPassFrom * std::pow(to / spec.LowPassFrom, t / spec.Length);
        // One-pole low-pass; its coefficient is recomputed each sample because the cutoff glides.
        low += (1.0 - std::exp(-Tau * cutoff / Rate)) * (white - low);
        double value = low;
        if (highCoefficient > 0) {
            // Tracks the slow part of the signal, and subtracting that leaves the high-pass
            // result.
            lowOfHigh += highCoefficient * (value - lowOfHigh);
            value -= lowOfHigh;
        }
        out.Add(first + i, float(value) * spec.Amplitude * spec.Env.At(t, spec.Length));
    }
}

void Bell(Buffer& out, double start, double frequency, double length, float amplitude) {
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const float gains[] = {1.0f, 0.45f, 0.22f, 0.1f};
    for (int k = 0; k < 4; ++k) {
        // The ratios ascend, so once one partial is too high the rest are too.
        if (frequency * ratios[k] > 16000) break;
        Tone(out, {.Start = start, .Length = length, .From = frequency * ratios[k], .Amplitude = amplitude * gains[k],
                   .Env = {.Attack = 0.002, .Decay = length / (1.5 + 1.5 * k), .Release = 0.02}});
    }
}

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The order matters: removing the mean and fading the edges both change the peak, so scaling comes
// last.
void Finish(Buffer& buffer, float peak) {
    auto& s = buffer.Samples;
    if (s.empty()) return;
    double mean = 0;
    for (float v : s) mean += v;
    mean /= double(s.size());
    for (float& v : s) v -= float(mean);
    if (!buffer.Wraps) {
        // A sound that starts or stops on a non-zero sample clicks.
        const std::size_t edge = std::min<std::size_t>(Rate / 200, s.size() / 2);
        // Fades at most 220 samples, about 5 ms, at each end; the outermost samples become 0.
        for (std::size_t i = 0; i < edge; ++i) {
            const float k = float(i) / float(edge);
            s[i] *= k;
            s[s.size() - 1 - i] *= k;
        }
    }
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    // A silent buffer has no peak to divide by and is left as it is.
    if (top > 0)
        for (float& v : s) v *= peak / top;
}

void WriteWav(const Buffer& buffer, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the low byte first, as WAV requires, whatever the machine's own byte order.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](std::uint16_t v) { out.put(char(v & 0xFF)); out.put(char(v >> 8)); };
    const std::uint32_t dataBytes = std::uint32_t(buffer.Samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 36 header bytes plus the samples. A 0.12 s sound has
    // 5292 samples, so 10584 + 36 = 10620.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // Clamping first keeps the scaled value within ±32767, so the 16-bit conversion cannot
    // overflow.
    for (float v : buffer.Samples) u16(std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    // The last bytes reach the disk on close, so a full disk shows only there.
    out.close();
    // Stream errors stick, so this one check also covers a failed open or an earlier write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Velmora::Synth
