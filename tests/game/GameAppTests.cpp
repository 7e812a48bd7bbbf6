// The executable's headless run, end to end: what it reports about the fight while it runs.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameApp.h"
#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;

// Runs the game headless and hands back the log at info level, leaving the process's log level and
// preference store as they were: the run installs its own.
std::vector<std::string> RunHeadless(const std::string& scene, int frames) {
    std::shared_ptr<Prefs::PreferenceStore> previousStore;
    try {
        previousStore = Prefs::PreferenceStore::Current();
    } catch (const std::exception&) {
    }
    const auto previousLevel = Log::Get().level();
    Tests::Prefs::TemporaryDirectory folder;
    std::vector<std::string> lines;
    {
        Tests::LogCapture log("%l: %v");
        App::AppOptions options;
        options.Headless = true;
        options.Frames = frames;
        options.Scene = scene;
        options.PrefsPath = (folder.Path() / "preferences.db").string();
        EXPECT_EQ(RunGame(options), 0);
        lines = log.Lines();
    }
    Prefs::PreferenceStore::SetCurrent(previousStore);
    Log::Get().set_level(previousLevel);
    return lines;
}

TEST(HeadlessRun, ReportsWaveAndEnemiesEveryFiveGameSecondsAndAtTheEnd) {
    const std::vector<std::string> lines = RunHeadless("Game", 600);

    const std::regex report(R"(info: fight at (\d+) s: wave (\d+), (\d+) enemies alive, closest two [\d.]+ apart, [\d.]+ from the target on average)");
    const std::regex summary(R"(info: velmora: ran 600 frames of scene 'Game' .*: wave (\d+), (\d+) enemies alive, .*)");
    std::vector<int> times, waves, enemies;
    std::smatch match;
    bool summarised = false;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.starts_with("warning") || line.starts_with("error")) << line;
        if (std::regex_match(line, match, report)) {
            times.push_back(std::stoi(match[1]));
            waves.push_back(std::stoi(match[2]));
            enemies.push_back(std::stoi(match[3]));
        } else if (std::regex_match(line, match, summary)) {
            summarised = true;
            ASSERT_FALSE(waves.empty());
            EXPECT_EQ(std::stoi(match[1]), waves.back());
            EXPECT_EQ(std::stoi(match[2]), enemies.back());
        }
    }
    EXPECT_TRUE(summarised);
    EXPECT_EQ(times, (std::vector<int>{5, 10, 15, 20}));
    ASSERT_EQ(waves.size(), 4u);
    EXPECT_EQ(waves.front(), 1) << "the opening wave is wave 1";
    EXPECT_GT(waves.back(), waves.front());
    for (size_t i = 1; i < enemies.size(); ++i) EXPECT_GT(enemies[i], enemies[i - 1]) << "at " << times[i] << " s";
}

TEST(HeadlessRun, SaysNothingOfAFightInASceneWithoutOne) {
    for (const std::string& line : RunHeadless("Test", 200)) {
        EXPECT_EQ(line.find("fight at"), std::string::npos) << line;
        EXPECT_EQ(line.find("enemies alive"), std::string::npos) << line;
    }
}

}  // namespace
