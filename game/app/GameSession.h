// Everything one run of the game holds between frames: the entity world with the game's systems,
// the scene side with its loader and baker, scene physics, the engine services, the application's
// settings (the target frame rate) and the frame loop wired to them. The executable, the headless tests and the fight benchmark all start a
// fight through it, so they run the same frame. Drawing is not part of it: whoever draws adds a
// render hook to Loop.
//
// Members are declared in the order they must be torn down in reverse: the runtime unloads its
// scenes when it goes, calling the baker back, so the baker outlives it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scenephysics/PhysicsWorld.h"
#include "game/app/GameServices.h"

namespace Velmora {

class GameSession {
public:
    // `silent`: no sound device. Expects the game's types registered and a preference store set.
    explicit GameSession(bool silent);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the scene (its objects start, its authorings bake); throws naming the scene.
    Scenes::Scene& Load(const std::string& sceneName);
    // Bakes and scene scripts from now on draw their seeds from `seed`: the same sequence on every
    // run, so that a fight can be played again exactly. Without it the seeds are fresh on every run.
    void UseSeed(uint32_t seed);

    // First, so the scripts of every scene, from the first load to the last unload, find it.
    App::Application Application;
    Ecs::World World;
    Scenes::SceneBaker Baker{World.EntityManager()};
    Scenes::SceneRuntime Scenes;
    ScenePhysics::PhysicsWorld Physics{Scenes};
    GameServices Services;
    App::FrameLoop Loop{World, Scenes};
};

}  // namespace Velmora
