#include "game/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/app/FrameLoop.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/StopSignals.h"
#include "engine/ecs/World.h"
#include "engine/input/InputScript.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"
#include "game/FightReport.h"
#include "game/FightTally.h"
#include "game/GameTypes.h"
#include "game/SkillReport.h"
#include "game/app/FrameDrawer.h"
#include "game/app/GameServices.h"
#include "game/app/GameSession.h"
#include "game/core/helpers/DebugHelper.h"

namespace Velmora {

namespace {

constexpr const char* StartScene = "Menu";
constexpr int HeadlessFrames = 300;
// Game seconds between two fight reports: often enough that a long headless run shows the waves
// advancing and the crowd growing, rarely enough to stay readable.
constexpr double FightReportInterval = 5.0;

// One line of a fight: how it stands, in the words of the headless report.
std::string Describe(const FightReport& fight, const FightTally& tally, const SkillReport& skills) {
    std::string line = fmt::format("wave {}, {} enemies alive, closest two {:.2f} apart, {:.1f} from the target on average, "
                                   "{} killed, {} collected",
                                   fight.Wave, fight.Enemies, fight.ClosestEnemies, fight.MeanTargetDistance, tally.Killed(),
                                   tally.Collected());
    if (const auto* experience = tally.Experience())
        line += fmt::format(", level {} ({}/{} xp)", experience->CurrentLevel(), experience->CurrentXp(), experience->MaxXp());
    line += fmt::format(", {} gold", tally.GoldBanked());
    line += fight.HasPlayer ? fmt::format(", health {:.0f}/{:.0f}", fight.Health, fight.MaxHealth) : std::string(", player dead");
    if (const std::string picked = skills.PickedSkills(); !picked.empty()) {
        const FightTally::SkillWork work = tally.Skills();
        line += fmt::format(", skills [{}], skill hits [{} arrows, {} clouds, {} strikes, {} guardian, {} absorbed, {} shots stopped]",
                            picked, work.ArrowHits, work.Clouds, work.Strikes, work.GuardianHits, work.ShieldAbsorbs,
                            work.ShotsStopped);
    }
    if (skills.WaitingForPick()) line += ", waiting for a skill pick";
    return line;
}

// ", alive by kind: Crabs 12, Chest 3": shows that every kind of the spawn list turns up.
std::string DescribeKinds(const FightReport& fight) {
    if (fight.EnemiesByKind.empty()) return ", alive by kind: none";
    const Scenes::RegisteredEnum* names = Scenes::TypeRegistry::FindEnum(typeid(Enums::SkillParticleType));
    std::string text = ", alive by kind:";
    for (size_t i = 0; i < fight.EnemiesByKind.size(); ++i) {
        const auto [kind, count] = fight.EnemiesByKind[i];
        std::string name = std::to_string(int(kind));
        if (names)
            for (const auto& [valueName, value] : names->Values)
                if (value == int64_t(kind)) name = valueName.starts_with("Dying") && valueName != "Dying" ? valueName.substr(5) : valueName;
        text += fmt::format("{} {} {}", i ? "," : "", name, count);
    }
    return text;
}

}  // namespace

int RunGame(const App::AppOptions& options) {
    // Until the frames run, and again once they are over, nothing looks at a stop request, so a
    // stop signal ends the run at once; scene loads name themselves.
    const Core::StopSignals signals("velmora");
    std::optional<Core::StopSignals::Activity> stage;
    stage.emplace("starting up");
    Log::Get().set_level(spdlog::level::from_str(options.LogLevel));
    Prefs::PreferenceStore::SetCurrent(std::make_shared<Prefs::PreferenceStore>(
        options.PrefsPath.empty() ? Prefs::PreferenceStore::DefaultPath() : std::filesystem::path(options.PrefsPath)));
    RegisterGameTypes();
    // Read before anything starts, so a script with a mistake ends the run before its first frame.
    std::optional<Input::InputScript> script;
    if (!options.InputScript.empty()) script = Input::InputScript::Load(options.InputScript);

    GameSession session(options.Headless);
    if (options.Seed) session.UseSeed(*options.Seed);
    // Pinned before the scene loads, so the game's own request (30) cannot undo what was asked for.
    session.Application.PinTargetFrameRate(options.TargetFps);
    Ecs::World& world = session.World;
    App::FrameLoop& loop = session.Loop;
    GameServices& services = session.Services;

    // Counts from the first frame of the scene, which its start already belongs to.
    FightTally tally(world);
    // Each fight counts from nothing: leaving its scene ends the count.
    const auto restartTally = Core::Delegate<void(Scenes::Scene&)>::FromCallable([&tally](Scenes::Scene& scene) {
        if (scene.Name() == "Game") tally.Restart();
    });
    session.Scenes.SceneUnloading.Add(restartTally);
    const std::string sceneName = options.Scene.empty() ? StartScene : options.Scene;
    const size_t objects = session.Load(sceneName).Objects().size();
    const SkillReport skills(session.Scenes);
    if (script) services.PlayInputScript(std::move(*script));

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
    // A death is reported in the frame it happens; the teardown it starts shows in the next lines.
    int deathsReported = 0;
    loop.OnRender([&tally, &deathsReported](const Scenes::SceneTime& time) {
        if (tally.PlayerDeaths() == deathsReported) return;
        deathsReported = tally.PlayerDeaths();
        Log::Info("fight at {:.0f} s: the player died at ({:.1f}, {:.1f}); its limbs, the enemies and the drops are torn down",
                  time.Time, tally.LastDeathPosition().x, tally.LastDeathPosition().z);
    });
    // Each halt at a level-up is told once, as it begins: without input nothing ever picks.
    bool waitReported = false;
    loop.OnRender([&skills, &waitReported, &services](const Scenes::SceneTime& time) {
        const bool waiting = skills.WaitingForPick();
        if (waiting && !waitReported)
            Log::Info("fight at {:.0f} s: a level-up halts the fight until a skill is picked{}", time.Time,
                      services.ScriptPlayer() ? "" : " (no --input-script gives one, so the fight waits)");
        waitReported = waiting;
    });
    double nextReport = FightReportInterval;
    loop.OnRender([&world, &nextReport, &tally, &skills](const Scenes::SceneTime& time) {
        // Frame times are floats summed into a double, so a report due on the frame may miss by a hair.
        if (time.Time < nextReport - 1e-6) return;
        // After a stall the clock may have passed several report times: one report covers them.
        while (nextReport <= time.Time + 1e-6) nextReport += FightReportInterval;
        if (const auto fight = FightReport::Read(world.EntityManager()))
            Log::Info("fight at {:.0f} s: {}", time.Time, Describe(*fight, tally, skills));
    });
    const auto start = std::chrono::steady_clock::now();
    // Closing the window ends the run after one more frame when that frame is to be kept.
    const auto keepRunning = [&]() {
        if (closing) return false;
        const int signal = Core::StopSignals::Pending();
        if (signal != 0) Log::Info("velmora: {} received; ending the run", Core::StopSignals::Name(signal));
        if (signal != 0 || services.GetInput().QuitRequested()) {
            closing = true;
            return wantsScreenshot && !screenshotWritten;
        }
        return true;
    };
    stage.reset();
    loop.Run(session.Application, options.Headless, frames, keepRunning);
    stage.emplace("shutting down");
    session.Scenes.SceneUnloading.Remove(restartTally);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string fightText;
    if (const auto fight = FightReport::Read(world.EntityManager()))
        fightText = ": " + Describe(*fight, tally, skills) + DescribeKinds(*fight);

    Log::Info("velmora: ran {} frames of scene '{}' {} in {:.2f} s ({} objects, {} entities){}", loop.FramesRun(), sceneName,
              options.Headless ? "headless" : "in a window", seconds, objects, world.EntityManager().EntityCount(), fightText);
    if (wantsScreenshot && !screenshotWritten) {
        if (!screenshotFailed) Log::Error("velmora: no frame was drawn, so '{}' was not written", options.Screenshot);
        return 1;
    }
    return 0;
}

}  // namespace Velmora
