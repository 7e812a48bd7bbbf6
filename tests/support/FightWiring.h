// Wires a test's own world, baker and scene runtime the way the game's session does: the game's
// whole system list in the world, scenes built from their files, templates baked through the
// baker, and every draw seeded (the baker's and the scene scripts' shared generator) so a test's
// fight is the same on every run. Call after RegisterGameTypes and before a scene loads.
#pragma once

#include <string>

#include "engine/ecs/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateRef.h"
#include "game/GameSystems.h"
#include "game/core/helpers/MonoExtensions.h"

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
    constexpr uint32_t FightSeed = 11;
    baker.SetSeedSource(Scenes::SceneBaker::SeedsFrom(FightSeed));
    Helpers::MonoExtensions::Reseed(FightSeed);
}

}  // namespace Velmora::Tests
