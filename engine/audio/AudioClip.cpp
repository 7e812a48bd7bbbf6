/*
 * Turns the bytes of a WAV file into interleaved floats. FromWav walks the chunks to find the
 * format and the sample data, checks that the two describe a supported layout, and only then
 * decodes value by value through Sample. The little-endian readers do no bounds checks, so each
 * read depends on a size test made before it. The constructor checks the finished clip once more,
 * whoever builds it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClipError.h"

namespace Velmora::Audio {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// The top byte is widened to unsigned before its shift, because a value of 128 or more shifted by
// 24 does not fit a signed int.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

float Sample(const std::uint8_t* p, std::uint16_t format, int bits) {
    if (format == FormatFloat) {
        float value;
        std::memcpy(&value, p, 4);
        // Float files may go past full scale or hold junk; the clip promises [-1, 1].
        return std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    }
    switch (bits) {
        // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
        // about 0.992.
        case 8: return (float(p[0]) - 128.0f) / 128.0f;
        case 16: return float(std::int16_t(U16(p))) / 32768.0f;
        case 24: {
            // The three bytes fill the top of a 32-bit word so that the shift back down copies the
            // sign bit. Bytes 00 00 80 become 0x80000000, then -8388608, which scales to -1.
            const std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24) >> 8;
            return float(v) / 8388608.0f;
        }
        // Reached for 32-bit integers only, since FromWav rejects every other width. The largest
        // positive value rounds to 1.0f, still in range.
        default: return float(double(std::int32_t(U32(p))) / 2147483648.0);
    }
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    // The checks read the members because the parameters have been moved from. The channel test
    // comes before the modulo, so a count of 0 throws instead of dividing by zero. An empty sample
    // list passes as a clip of zero frames.
    if (sampleRate <= 0 || channels <= 0 || _samples.size() % std::size_t(channels) != 0)
        throw AudioClipError(_name, "a clip needs a positive rate and channel count and whole frames");
}

AudioClip AudioClip::FromWav(std::span<const std::uint8_t> bytes, const std::string& name) {
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        throw AudioClipError(name, "not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t chunkSize = U32(data + at + 4);
        const std::uint8_t* body = data + at + 8;
        const std::size_t available = size - (at + 8);
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            if (chunkSize < 16 || chunkSize > available) throw AudioClipError(name, "truncated format chunk");
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            blockAlign = U16(body + 12);
            bits = U16(body + 14);
            if (format == FormatExtensible) {
                if (chunkSize < 40) throw AudioClipError(name, "truncated extensible format chunk");
                // The extensible tag only says that the real format code is in the subformat
                // field, whose first two bytes hold it.
                format = U16(body + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            // A writer that never went back to fill in the size leaves it too large; take what is there.
            samples = body;
            sampleBytes = std::min<std::size_t>(chunkSize, available);
            // Data that comes before the format chunk is remembered and the walk goes on until the
            // format turns up.
            if (haveFormat) break;
        }
        // Chunks are padded to an even length and the padding is not counted in the size: a chunk
        // of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + std::size_t(chunkSize) + (chunkSize & 1);
    }
    if (!haveFormat) throw AudioClipError(name, "no format chunk");
    if (!samples) throw AudioClipError(name, "no data chunk");
    const bool integer = format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = format == FormatFloat && bits == 32;
    if (!integer && !floating)
        throw AudioClipError(name, "unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) + " bits");
    if (channels < 1 || channels > 8) throw AudioClipError(name, "unsupported channel count " + std::to_string(channels));
    if (rate < 1 || rate > 384000) throw AudioClipError(name, "unsupported sample rate " + std::to_string(rate));
    const std::size_t sampleSize = bits / 8;
    // This also rules out a block size of 0, which the division below relies on. 16-bit stereo
    // needs 2 * 2 = 4.
    if (blockAlign != sampleSize * channels) throw AudioClipError(name, "block size does not match the format");

    // Rounds down, so a partial frame at the end is left out: 1003 bytes in blocks of 4 give 250
    // frames.
    const std::size_t frames = sampleBytes / blockAlign;
    std::vector<float> decoded(frames * channels);
    for (std::size_t i = 0; i < decoded.size(); ++i) decoded[i] = Sample(samples + i * sampleSize, format, bits);
    return AudioClip(name, int(rate), int(channels), std::move(decoded));
}

}  // namespace Velmora::Audio
