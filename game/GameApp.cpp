#include "game/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/app/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/EntityMeshGatherer.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scenephysics/PhysicsWorld.h"
#include "game/FightReport.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/core/helpers/DebugHelper.h"
#include "game/systems/state/DestroyPlayerSystem.h"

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

// What the layers drawn over and into the scene hand over each frame. The interface fills
// Interface and the effects fill Particles during the frame (up to the render hooks); both are
// drawn, then emptied for the next frame.
struct FrameOverlay {
    Render::DrawList2D Interface;
    std::vector<Render::Billboard> Particles;
};

// The window's events: false once the window asks to close. Resizes need nothing here, since
// the renderer reads the drawable size every frame.
bool PumpWindowEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) open = false;
    return open;
}

// Draws one frame from the main camera: the entities' and the scene objects' shapes, the frame's
// debug lines, the particles, then the interface.
class FrameDrawer {
public:
    FrameDrawer(Render::Renderer& renderer, Ecs::EntityManager& entities, const Scenes::SceneRuntime& scenes)
        : _renderer(renderer), _gatherer(entities), _scenes(scenes) {}

    void Draw(FrameOverlay& overlay) {
        Render::CameraView view;
        float4 background{0.11f, 0.13f, 0.17f, 1.0f};
        if (const Render::Camera* camera = Render::Camera::Main()) {
            view = camera->View(_renderer.ViewportSize());
            background = camera->BackgroundColor;
        } else {
            // No camera in the scene: look down at the origin so something is still seen.
            view.Position = {0.0f, 20.0f, -14.0f};
            view.Rotation = glm::quatLookAtLH(glm::normalize(-view.Position), float3(0, 1, 0));
            view.Viewport = _renderer.ViewportSize();
        }
        _batches.Clear();
        _gatherer.Gather(_batches);
        Render::MeshRenderer::GatherAll(_scenes, _batches);
        _lines.clear();
        for (const Helpers::DebugLine& line : Helpers::DebugHelper::FrameLines()) _lines.push_back({line.From, line.To, line.Color});

        _renderer.BeginFrame(view, background);
        _renderer.DrawMeshes(_batches);
        _renderer.DrawLines(_lines);
        _renderer.DrawBillboards(overlay.Particles);
        _renderer.DrawInterface(overlay.Interface);
        _renderer.EndFrame();
    }

private:
    Render::Renderer& _renderer;
    Render::EntityMeshGatherer _gatherer;
    const Scenes::SceneRuntime& _scenes;
    Render::InstanceBatches _batches;
    std::vector<Render::Line3D> _lines;
};

}  // namespace

int RunGame(const App::AppOptions& options) {
    Log::Get().set_level(spdlog::level::from_str(options.LogLevel));
    Prefs::PreferenceStore::SetCurrent(std::make_shared<Prefs::PreferenceStore>(
        options.PrefsPath.empty() ? Prefs::PreferenceStore::DefaultPath() : std::filesystem::path(options.PrefsPath)));
    RegisterGameTypes();

    Ecs::World world;
    Ecs::SystemRegistry systems;
    RegisterGameSystems(systems);
    world.CreateSystems(systems);

    Scenes::SceneRuntime scenes;
    scenes.Time().FixedDeltaTime = 1.0f / 60.0f;
    scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
    Scenes::SceneBaker baker(world.EntityManager());
    baker.SetTemplateBuilder([](const std::string& path, Scenes::SceneRuntime&, Scenes::Scene& scratch) -> Scenes::SceneObject& {
        return Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
    });
    baker.Attach(scenes);
    ScenePhysics::PhysicsWorld physics(scenes);
    // A removal request that found no player belongs to the fight being left, not to the next one.
    scenes.SceneUnloading.Add(Core::Delegate<void(Scenes::Scene&)>::FromCallable([&world](Scenes::Scene& scene) {
        if (scene.Name() != "Game") return;
        if (auto* removal = world.GetExistingSystem<Systems::DestroyPlayerSystem>()) removal->ClearData();
    }));

    const std::string sceneName = options.Scene.empty() ? StartScene : options.Scene;
    Scenes::Scene* loaded = nullptr;
    try {
        loaded = &scenes.LoadScene(sceneName);
    } catch (const std::exception& e) {
        throw std::runtime_error("scene '" + sceneName + "' cannot be loaded: " + e.what());
    }
    Scenes::Scene& scene = *loaded;
    const size_t objects = scene.Objects().size();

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
    const bool hasWindow = renderer->Draws();
    FrameOverlay overlay;
    FrameDrawer drawer(*renderer, world.EntityManager(), scenes);

    App::FrameLoop loop(world, scenes);
    loop.OnPhysicsStep([&physics](const Scenes::SceneTime& time) { physics.Step(time.FixedDeltaTime); });
    const std::optional<int> frames = options.Frames ? options.Frames : options.Headless ? std::optional(HeadlessFrames) : std::nullopt;
    bool closing = false;
    bool screenshotWritten = false;
    bool screenshotFailed = false;
    loop.OnRender([&](const Scenes::SceneTime&) {
        const bool lastFrame = closing || (frames && loop.FramesRun() + 1 == *frames);
        // Nobody watches a headless run: only the frame that is kept is drawn.
        const bool drawNow = draws && (!options.Headless || lastFrame);
        if (drawNow) drawer.Draw(overlay);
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
        overlay.Interface.Clear();
        overlay.Particles.clear();
    });
    // Debug lines live for one frame: whatever drew them has had its frame once rendering is done.
    loop.OnRender([](const Scenes::SceneTime&) { Helpers::DebugHelper::ClearFrameLines(); });
    double nextReport = FightReportInterval;
    loop.OnRender([&world, &nextReport](const Scenes::SceneTime& time) {
        // Frame times are floats summed into a double, so a report due on the frame may miss by a hair.
        if (time.Time < nextReport - 1e-6) return;
        nextReport += FightReportInterval;
        if (const auto fight = FightReport::Read(world.EntityManager()))
            Log::Info("fight at {:.0f} s: {}", time.Time, Describe(*fight));
    });
    const auto start = std::chrono::steady_clock::now();
    // Closing the window ends the run after one more frame when that frame is to be kept.
    const auto keepRunning = [&]() {
        if (closing) return false;
        if (hasWindow && !PumpWindowEvents()) {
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
