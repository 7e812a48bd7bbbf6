// The executable's headless run, end to end: what it reports about the fight while it runs.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameApp.h"
#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/engine/render/OffscreenRenderer.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Velmora;

// Runs the game and hands back the log at info level, leaving the process's log level and
// preference store as they were: the run installs its own.
std::vector<std::string> RunLogged(App::AppOptions options, int expectedExit) {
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
        options.PrefsPath = (folder.Path() / "preferences.db").string();
        EXPECT_EQ(RunGame(options), expectedExit);
        lines = log.Lines();
    }
    Prefs::PreferenceStore::SetCurrent(previousStore);
    Log::Get().set_level(previousLevel);
    return lines;
}

std::vector<std::string> RunHeadless(const std::string& scene, int frames, const std::string& screenshot = "",
                                     int expectedExit = 0) {
    App::AppOptions options;
    options.Headless = true;
    options.Frames = frames;
    options.Scene = scene;
    options.Screenshot = screenshot;
    return RunLogged(options, expectedExit);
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

// The fight's randomness all comes from baked seeds: given one seed, a run plays again exactly.
TEST(HeadlessRun, ASeedPlaysTheSameFightAgain) {
    auto fightReports = [](uint32_t seed) {
        App::AppOptions options;
        options.Headless = true;
        options.Frames = 900;
        options.Scene = "Game";
        options.Seed = seed;
        std::vector<std::string> reports;
        for (const std::string& line : RunLogged(options, 0))
            if (line.find("fight at") != std::string::npos) reports.push_back(line);
        return reports;
    };
    const std::vector<std::string> first = fightReports(7);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(fightReports(7), first);
}

TEST(HeadlessRun, SaysNothingOfAFightInASceneWithoutOne) {
    for (const std::string& line : RunHeadless("Test", 200)) {
        EXPECT_EQ(line.find("fight at"), std::string::npos) << line;
        EXPECT_EQ(line.find("enemies alive"), std::string::npos) << line;
    }
}

bool NoOpenGL(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find("no OpenGL") != std::string::npos; });
}

TEST(HeadlessRun, WritesTheLastFrameWithThePlayerInTheMiddleWhenAskedForAScreenshot) {
    Tests::RenderSupport::MakeOffscreenRenderer(16, 16);
    Tests::Prefs::TemporaryDirectory folder;
    const std::string path = (folder.Path() / "fight.png").string();
    const std::vector<std::string> lines = RunHeadless("Game", 30, path);
    if (NoOpenGL(lines)) GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(std::filesystem::exists(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    // The camera follows the player, whose body is blue.
    EXPECT_GT(int(centre[2]), int(centre[0]) + 60) << int(centre[0]) << " " << int(centre[1]) << " " << int(centre[2]);
    SDL_FreeSurface(rgba);
}

TEST(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    Tests::RenderSupport::MakeOffscreenRenderer(16, 16);
    Tests::Prefs::TemporaryDirectory folder;
    const std::string path = (folder.Path() / "missing" / "fight.png").string();
    const std::vector<std::string> lines = RunHeadless("Test", 3, path, 1);
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with("error") && line.find(path) != std::string::npos;
    });
    EXPECT_TRUE(named) << "an error naming the file";
}

// SDL turns Ctrl-C and the window manager's close into a quit event. A run that has nothing to
// show (headless, or a window without OpenGL) must still hear it, or it can only be killed.
TEST(QuitRequest, EndsARunWithoutAWindow) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    for (const bool headless : {true, false}) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
        App::AppOptions options;
        options.Headless = headless;
        options.Frames = 20;
        options.TargetFps = 1000;
        options.Scene = "Test";
        const std::vector<std::string> lines = RunLogged(options, 0);
        if (!headless) {
            EXPECT_TRUE(NoOpenGL(lines)) << "the dummy video driver has no OpenGL";
        }
        const std::string stopped =
            std::string("velmora: ran 1 frames of scene 'Test' ") + (headless ? "headless" : "in a window");
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(stopped) != std::string::npos; }))
            << (headless ? "headless" : "windowed") << ": the run ends after the frame that saw the request";
        SDL_FlushEvent(SDL_QUIT);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (previous) setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
