#include "game/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/app/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "game/FightReport.h"
#include "game/GameTypes.h"
#include "game/app/FrameDrawer.h"
#include "game/app/GameServices.h"
#include "game/app/GameSession.h"
#include "game/core/helpers/DebugHelper.h"

namespace Velmora {

namespace {

constexpr const char* StartScene = "Game";
constexpr int HeadlessFrames = 300;
// Game seconds between two fight reports: often enough that a long headless run shows the waves
// advancing and the crowd growing, rarely enough to stay readable.
constexpr double FightReportInterval = 5.0;

// One line of a fight: how it stands, in the words of the headless report.
std::string Describe(const FightReport& fight) {
    return fmt::format("wave {}, {} enemies alive, closest two {:.2f} apart, {:.1f} from the target on average", fight.Wave,
                       fight.Enemies, fight.ClosestEnemies, fight.MeanTargetDistance);
}

}  // namespace

int RunGame(const App::AppOptions& options) {
    Log::Get().set_level(spdlog::level::from_str(options.LogLevel));
    Prefs::PreferenceStore::SetCurrent(std::make_shared<Prefs::PreferenceStore>(
        options.PrefsPath.empty() ? Prefs::PreferenceStore::DefaultPath() : std::filesystem::path(options.PrefsPath)));
    RegisterGameTypes();

    GameSession session(options.Headless);
    if (options.Seed) session.UseSeed(*options.Seed);
    Ecs::World& world = session.World;
    App::FrameLoop& loop = session.Loop;
    GameServices& services = session.Services;

    const std::string sceneName = options.Scene.empty() ? StartScene : options.Scene;
    const size_t objects = session.Load(sceneName).Objects().size();

    // Headless runs draw only to take a screenshot, then offscreen.
    const bool wantsScreenshot = !options.Screenshot.empty();
    const bool draws = !options.Headless || wantsScreenshot;
    std::unique_ptr<Render::Renderer> renderer;
    if (draws) {
        if (options.Headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Render::WindowSettings settings;
        settings.Hidden = options.Headless;
        renderer = Render::CreateRenderer(settings);
    } else {
        renderer = std::make_unique<Render::NullRenderer>();
    }
    services.GetInput().SetScreenSize(renderer->ViewportSize());
    FrameDrawer drawer(*renderer, world.EntityManager(), session.Scenes);

    const std::optional<int> frames = options.Frames ? options.Frames : options.Headless ? std::optional(HeadlessFrames) : std::nullopt;
    bool closing = false;
    bool screenshotWritten = false;
    bool screenshotFailed = false;
    loop.OnRender([&](const Scenes::SceneTime&) {
        const bool lastFrame = closing || (frames && loop.FramesRun() + 1 == *frames);
        // Nobody watches a headless run: only the frame that is kept is drawn.
        const bool drawNow = draws && (!options.Headless || lastFrame);
        if (drawNow) drawer.Draw(services.Particles(), &services.GetInput().Joystick());
        if (wantsScreenshot && lastFrame && !screenshotWritten && !screenshotFailed) {
            try {
                Render::WritePng(renderer->ReadPixels(), options.Screenshot);
                screenshotWritten = true;
                Log::Info("velmora: wrote the last frame to '{}'", options.Screenshot);
            } catch (const std::exception& e) {
                screenshotFailed = true;
                Log::Error("velmora: screenshot failed: {}", e.what());
            }
        }
        if (drawNow) renderer->Present();
    });
    // Debug lines live for one frame: whatever drew them has had its frame once rendering is done.
    loop.OnRender([](const Scenes::SceneTime&) { Helpers::DebugHelper::ClearFrameLines(); });
    double nextReport = FightReportInterval;
    loop.OnRender([&world, &nextReport](const Scenes::SceneTime& time) {
        // Frame times are floats summed into a double, so a report due on the frame may miss by a hair.
        if (time.Time < nextReport - 1e-6) return;
        // After a stall the clock may have passed several report times: one report covers them.
        while (nextReport <= time.Time + 1e-6) nextReport += FightReportInterval;
        if (const auto fight = FightReport::Read(world.EntityManager()))
            Log::Info("fight at {:.0f} s: {}", time.Time, Describe(*fight));
    });
    const auto start = std::chrono::steady_clock::now();
    // Closing the window ends the run after one more frame when that frame is to be kept.
    const auto keepRunning = [&]() {
        if (closing) return false;
        if (services.GetInput().QuitRequested()) {
            closing = true;
            return wantsScreenshot && !screenshotWritten;
        }
        return true;
    };
    loop.Run(options.TargetFps, options.Headless, frames, keepRunning);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string fightText;
    if (const auto fight = FightReport::Read(world.EntityManager())) fightText = ": " + Describe(*fight);
    Log::Info("velmora: ran {} frames of scene '{}' {} in {:.2f} s ({} objects, {} entities){}", loop.FramesRun(), sceneName,
              options.Headless ? "headless" : "in a window", seconds, objects, world.EntityManager().EntityCount(), fightText);
    if (wantsScreenshot && !screenshotWritten) {
        if (!screenshotFailed) Log::Error("velmora: no frame was drawn, so '{}' was not written", options.Screenshot);
        return 1;
    }
    return 0;
}

}  // namespace Velmora
