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

TEST(HeadlessRun, SaysNothingOfAFightInASceneWithoutOne) {
    for (const std::string& line : RunHeadless("Test", 200)) {
        EXPECT_EQ(line.find("fight at"), std::string::npos) << line;
        EXPECT_EQ(line.find("enemies alive"), std::string::npos) << line;
    }
}

}  // namespace
