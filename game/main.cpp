// velmora: for now a headless run of the game-state road. A world with the fight's state systems
// and a crowd of entities runs for a number of frames; a pause is raised on the bus a third of the
// way in and a resume two thirds in, and each switch is reported as the world saw it.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "game/authorings/GameManagerAuthoring.h"
#include "game/components/GameStateComponents.h"
#include "game/core/EventBus.h"
#include "game/events/PlayPauseGameEvent.h"

namespace {

using namespace Velmora;
using namespace Velmora::Components;

struct Options {
    int Frames = 90;
    int Entities = 10000;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto number = [&](const char* name) {
            if (i + 1 >= argc) throw std::runtime_error(std::string(name) + " needs a number");
            return std::stoi(argv[++i]);
        };
        if (arg == "--frames") options.Frames = number("--frames");
        else if (arg == "--entities") options.Entities = number("--entities");
        else if (arg == "--headless") continue;
        else throw std::runtime_error("unknown option " + arg + " (known: --headless, --frames N, --entities N)");
    }
    if (options.Frames < 1 || options.Entities < 0) throw std::runtime_error("--frames must be at least 1 and --entities not negative");
    return options;
}

int Run(const Options& options) {
    Ecs::World world;
    Ecs::SystemRegistry registry;
    RegisterGameSystems(registry);
    world.CreateSystems(registry);
    Ecs::EntityManager& manager = world.EntityManager();

    RegisterGameTypes();
    Scenes::SceneRuntime scenes;
    Scenes::Scene& scene = scenes.CreateScene("Game");
    scenes.CreateObject(scene, "GameManager").AddComponent<Authorings::GameManagerAuthoring>();
    Scenes::SceneBaker(manager).Bake(scene);
    for (int i = 0; i < options.Entities; ++i) {
        const Ecs::Entity e = manager.CreateEntity<PlayStateTag, PauseStateTag>();
        manager.SetComponentEnabled<PauseStateTag>(e, false);
    }
    const Ecs::EntityQuery playing =
        manager.CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<PlayStateTag>().WithDisabled<PauseStateTag>());

    const float delta = 1.0f / 30.0f;
    const int pauseAt = options.Frames / 3;
    const int resumeAt = 2 * options.Frames / 3;
    for (int frame = 0; frame < options.Frames; ++frame) {
        if (frame == pauseAt) EventBuses::EventBus<EventBuses::PlayPauseGameEvent>::Raise({{}, Enums::GameStateType::Pause});
        if (frame == resumeAt) EventBuses::EventBus<EventBuses::PlayPauseGameEvent>::Raise({{}, Enums::GameStateType::Play});
        world.SetTime((frame + 1) * double(delta), delta);
        world.Update();
        if (frame == pauseAt || frame == resumeAt)
            Log::Info("frame {}: {} of {} entities playing", frame, playing.CalculateEntityCount(), options.Entities);
    }
    Log::Info("ran {} frames headless; game state {}", options.Frames,
              int(manager.GetSingleton<GameStateData>().GameStateType));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(Parse(argc, argv));
    } catch (const std::exception& e) {
        Log::Error("velmora: {}", e.what());
        return 2;
    }
}
