#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/audio/AudioClips.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Audio;

// The build writes the sounds before the tests are linked; this checks they are all there and
// fit to play: the format the synthesiser promises, audible, unclipped and centred on zero.
TEST(GeneratedSounds, EveryListedFileIsAPlayableClip) {
    std::ifstream manifest(AudioClips::GeneratedRoot() / "manifest.txt");
    ASSERT_TRUE(manifest) << "no manifest in " << AudioClips::GeneratedRoot();
    int count = 0;
    for (std::string line; std::getline(manifest, line);) {
        ++count;
        ASSERT_TRUE(line.ends_with(".wav")) << line;
        const std::string path = line.substr(0, line.size() - 4);
        const auto clip = AudioClips::Load(path);
        EXPECT_EQ(clip->SampleRate(), 44100) << path;
        EXPECT_EQ(clip->Channels(), 1) << path;
        double sum = 0;
        float peak = 0;
        for (float v : clip->Samples()) {
            sum += v;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.3f) << path;
        EXPECT_LT(peak, 0.95f) << path;
        EXPECT_LT(std::abs(sum / double(clip->Samples().size())), 0.01) << path;
        if (path.starts_with("Music/")) {
            EXPECT_GE(clip->Length(), 10.0) << path;
            EXPECT_LE(clip->Length(), 20.0) << path;
        } else {
            EXPECT_LE(clip->Length(), 1.5) << path;
        }
    }
    EXPECT_EQ(count, 29) << "27 short sounds and 2 music loops";
}

}  // namespace
}  // namespace Velmora::Tests
