// Wires a test's own world, baker and scene runtime the way the game's session does: the game's
// whole system list in the world, scenes built from their files, templates baked through the
// baker. Call after RegisterGameTypes and before a scene loads.
#pragma once

#include <string>

#include "engine/ecs/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateRef.h"
#include "game/GameSystems.h"

namespace Velmora::Tests {

inline void WireFight(Ecs::World& world, Scenes::SceneBaker& baker, Scenes::SceneRuntime& scenes) {
    Ecs::SystemRegistry registry;
    RegisterGameSystems(registry);
    world.CreateSystems(registry);
    scenes.SetSceneBuilder(Scenes::SceneLoader::Builder());
    baker.SetTemplateBuilder([](const std::string& path, Scenes::SceneRuntime&, Scenes::Scene& scratch) -> Scenes::SceneObject& {
        return Scenes::Instantiate(Scenes::TemplateRef{path}, scratch);
    });
    baker.Attach(scenes);
}

}  // namespace Velmora::Tests
