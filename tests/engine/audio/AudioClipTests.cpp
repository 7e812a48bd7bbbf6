/*
 * Checks that WAV bytes decode to the expected float samples, that damaged input is refused with a
 * message naming the clip, and that the asset tree is preferred to the generated folder when both
 * hold a path. The decoding tests work on bytes in memory, while the loading tests write real
 * files through ClipFolders. That fixture redirects process-wide lookup roots, so it has to exist
 * before a test's first load and outlive its last one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipError.h"
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioClips.h"
#include "tests/game/TempAssetRoot.h"
#include "tests/support/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Audio;
using AudioSupport::SilentWav;
using AudioSupport::WavBytes;

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test loads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Asset root and generated folder both in temporary trees.
struct ClipFolders {
    TempAssetRoot assets;
    // The process id keeps parallel runs apart, and the counter keeps fixtures within one process
    // apart.
    std::filesystem::path generated =
        std::filesystem::temp_directory_path() / ("velmora-generated-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    static inline int made = 0;

    ClipFolders() { AudioClips::SetGeneratedRoot(generated); }
    ~ClipFolders() {
        // The root is shared by the whole process, so it is reset before the folder it names is
        // deleted.
        AudioClips::SetGeneratedRoot({});
        std::filesystem::remove_all(generated);
    }
    void Asset(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        WriteBytes(Scenes::Assets::Root() / "Audio" / (path + ".wav"), bytes);
    }
    void Generated(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
        WriteBytes(generated / (path + ".wav"), bytes);
    }
};

// Returns the message of a failed load, or "loaded" if nothing was thrown, so a wrongly accepted
// path fails the caller's comparison. It also checks that the error carries the path exactly as it
// was asked for.
std::string LoadError(const std::string& path) {
    try {
        AudioClips::Load(path);
    } catch (const AudioClipError& e) {
        EXPECT_EQ(e.Path(), path);
        return e.what();
    }
    return "loaded";
}

TEST(AudioClipDecoding, ReadsEverySupportedSampleFormat) {
    struct Case {
        const char* name;
        std::uint16_t format, channels, bits;
        std::vector<std::uint8_t> data;
        std::vector<float> samples;
    };
    // The expected positive peaks stay just short of 1, at 127/128 for 8 bits and 32767/32768 for
    // 16, because a signed range reaches one step further below zero than above it.
    const std::vector<Case> cases = {
        {"8-bit", 1, 1, 8, {0, 128, 255}, {-1.0f, 0.0f, 127.0f / 128.0f}},
        {"16-bit stereo", 1, 2, 16, {0x00, 0x80, 0xFF, 0x7F}, {-1.0f, 32767.0f / 32768.0f}},
        {"24-bit", 1, 1, 24, {0x00, 0x00, 0xC0}, {-0.5f}},
        {"32-bit", 1, 1, 32, {0x00, 0x00, 0x00, 0x40}, {0.5f}},
        {"float", 3, 1, 32, {0x00, 0x00, 0x80, 0x3E}, {0.25f}},
        // 1.5, -2 and a NaN: beyond full scale is held at it, a NaN is silence.
        {"float out of range", 3, 1, 32, {0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0xC0, 0x7F}, {1.0f, -1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const AudioClip clip = AudioClip::FromWav(WavBytes(c.format, c.channels, 1000, c.bits, c.data), c.name);
        EXPECT_EQ(clip.Channels(), c.channels) << c.name;
        EXPECT_EQ(clip.Samples(), c.samples) << c.name;
    }
    const AudioClip second = AudioClip::FromWav(SilentWav(8000, 8000), "second");
    EXPECT_DOUBLE_EQ(second.Length(), 1.0);
}

TEST(AudioClipDecoding, RefusesDamagedOrUnsupportedFilesByName) {
    auto fmtOnly = WavBytes(1, 1, 8000, 16, {});
    fmtOnly.resize(36);  // the data chunk cut off
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* problem;
    };
    // The 18 bytes in the nine-channel row are one whole 16-bit frame, 9 times 2, so the channel
    // count is what gets refused and not the data size.
    const std::vector<Case> cases = {
        {{'n', 'o', 'p', 'e'}, "not a RIFF/WAVE file"},
        {fmtOnly, "no data chunk"},
        {WavBytes(2, 1, 8000, 4, {0, 0}), "unsupported sample format 2 with 4 bits"},
        {WavBytes(1, 9, 8000, 16, std::vector<std::uint8_t>(18)), "unsupported channel count 9"},
        {WavBytes(1, 1, 0, 16, {0, 0}), "unsupported sample rate 0"},
    };
    for (const Case& c : cases) {
        try {
            AudioClip::FromWav(c.bytes, "Sounds/Broken");
            ADD_FAILURE() << "decoded: " << c.problem;
        } catch (const AudioClipError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("audio clip 'Sounds/Broken': ") + c.problem);
        }
    }
}

TEST(AudioClipLoading, LoadsEachFileOnceAndPrefersTheAssetTree) {
    ClipFolders folders;
    folders.Generated("Sounds/Ding", SilentWav(800));
    folders.Generated("Sounds/Both", SilentWav(800));
    folders.Asset("Sounds/Both", SilentWav(1600));

    const auto ding = AudioClips::Load("Sounds/Ding");
    EXPECT_DOUBLE_EQ(ding->Length(), 0.1);
    // Compares pointers: a second load, by path or through a ref, has to return the same clip
    // object and not an equal copy.
    EXPECT_EQ(AudioClips::Load("Sounds/Ding"), ding);
    EXPECT_EQ(AudioClipRef("Sounds/Ding").Load(), ding);
    EXPECT_DOUBLE_EQ(AudioClips::Load("Sounds/Both")->Length(), 0.2) << "a hand-made clip overrides the generated one";
}

TEST(AudioClipLoading, ErrorsNameThePath) {
    ClipFolders folders;
    folders.Asset("Sounds/Text", {'h', 'e', 'l', 'l', 'o'});
    // With the generated folder in place, ../Outside leads to a real file beside it, so "not
    // found" has to come from refusing the path and not from an absent file.
    std::filesystem::create_directories(folders.generated / "Sounds");
    std::ofstream(folders.generated.parent_path() / "Outside.wav") << "x";

    EXPECT_EQ(LoadError("Sounds/Missing"), "audio clip 'Sounds/Missing': not found");
    EXPECT_EQ(LoadError("Sounds/Text"), "audio clip 'Sounds/Text': not a RIFF/WAVE file");
    EXPECT_EQ(LoadError("../Outside"), "audio clip '../Outside': not found");
    EXPECT_EQ(LoadError("/tmp/Outside"), "audio clip '/tmp/Outside': not found");
    // If the doubled slash were let through, this would reach the existing Text file and fail with
    // the RIFF message instead.
    EXPECT_EQ(LoadError("Sounds//Text"), "audio clip 'Sounds//Text': not found");
    EXPECT_EQ(LoadError(""), "audio clip '': empty path");
}

TEST(AudioClipLoading, TryLoadLogsAFailingPathOnce) {
    ClipFolders folders;
    LogCapture log;
    const AudioClipRef missing("Sounds/NeverThere");
    EXPECT_EQ(missing.TryLoad(), nullptr);
    EXPECT_EQ(missing.TryLoad(), nullptr);
    EXPECT_EQ(missing.Length(), 0.0);
    // Two failed attempts and a Length call leave a single line, so code that retries a bad path
    // does not flood the log.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"audio clip 'Sounds/NeverThere': not found"});
}

}  // namespace
}  // namespace Velmora::Tests
