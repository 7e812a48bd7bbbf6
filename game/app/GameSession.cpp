#include "game/app/GameSession.h"

#include <stdexcept>

#include "engine/core/Delegate.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateRef.h"
#include "game/GameSystems.h"
#include "game/core/helpers/MonoExtensions.h"
#include "game/systems/skills/SkillHandOvers.h"
#include "game/systems/state/DestroyPlayerSystem.h"

namespace Velmora {

namespace {

Scenes::SceneRuntime& Configured(Scenes::SceneRuntime& scenes) {
    scenes.Time().FixedDeltaTime = 1.0f / 60.0f;
    scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
    return scenes;
}

}  // namespace

GameSession::GameSession(bool silent) : Services(Configured(Scenes), silent) {
    Ecs::SystemRegistry systems;
    RegisterGameSystems(systems);
    World.CreateSystems(systems);

    Baker.SetTemplateBuilder([](const std::string& path, Scenes::SceneRuntime&, Scenes::Scene& scratch) -> Scenes::SceneObject& {
        return Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
    });
    Baker.Attach(Scenes);
    // A removal request that found no player, and skill picks not yet applied, belong to the fight
    // being left, not to the next one.
    Scenes.SceneUnloading.Add(Core::Delegate<void(Scenes::Scene&)>::FromCallable([this](Scenes::Scene& scene) {
        if (scene.Name() != "Game") return;
        if (auto* removal = World.GetExistingSystem<Systems::DestroyPlayerSystem>()) removal->ClearData();
        Systems::SkillHandOvers::Clear(World);
    }));

    Loop.OnPhysicsStep([this](const Scenes::SceneTime& time) { Physics.Step(time.FixedDeltaTime); });
    // SDL's event part runs in every run (the pads' rumble starts it): a run with no window to
    // close has to take its quit events too, or nothing could stop it.
    Services.Attach(Loop);
}

Scenes::Scene& GameSession::Load(const std::string& sceneName) {
    try {
        return Scenes.LoadScene(sceneName);
    } catch (const std::exception& e) {
        throw std::runtime_error("scene '" + sceneName + "' cannot be loaded: " + e.what());
    }
}

void GameSession::UseSeed(uint32_t seed) {
    // Scene scripts draw from the shared generator (limb ids, skill offers); the baker feeds the
    // entity world's seeds.
    Helpers::MonoExtensions::Reseed(seed);
    Baker.SetSeedSource(Scenes::SceneBaker::SeedsFrom(seed));
}

}  // namespace Velmora
