// A test fixture holding the real fight: assets/Scenes/Game.json and its templates through the JSON
// loader and the baker, in a world made from the game's one system list, driven one fixed 30 fps
// frame of the world at a time. Only the world runs: scene scripts get their creation and start
// from the load, but no updates (nor the starts, which come with the first update). The player's
// limb areas are saved with two blades and a mortar first, as for an armed fight, so a case that
// runs the scene side gets the limbs and the 300 health the baked player starts with. Fixtures derive from it and add what their cases need in their
// own SetUp, after calling this one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneBaker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/TemplateRef.h"
#include "game/GameSystems.h"
#include "game/GameTypes.h"
#include "tests/support/FightWiring.h"
#include "tests/support/LimbAreaSeeds.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempPreferences.h"

namespace Velmora::Tests {

class GameSceneTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 30.0f;

    void SetUp() override {
        RegisterGameTypes();
        WireFight(world, baker, scenes);
        SeedLimbAreas(TwoBladesAndAMortar());
        scenes.LoadScene("Game");
    }

    Ecs::EntityManager& Manager() { return world.EntityManager(); }
    int Count(const Ecs::EntityQueryDesc& desc) { return Manager().CreateEntityQuery(desc).CalculateEntityCount(); }
    std::vector<Ecs::Entity> All(const Ecs::EntityQueryDesc& desc) { return Manager().CreateEntityQuery(desc).ToEntityArray(); }
    // The warnings and errors logged so far.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("warning") && !line.starts_with("error"); });
        return lines;
    }
    void Step() {
        world.SetTime(elapsed += Frame, Frame);
        world.Update();
    }
    void RunFor(float seconds) {
        for (int frame = 0; frame < int(seconds / Frame); ++frame) Step();
    }

    LogCapture log{"%l: %v"};
    TempPreferences preferences;  // the scene's sound manager reads the sound switch
    Ecs::World world;
    // The runtime unloads its scenes when it goes, calling the baker back: the baker outlives it.
    Scenes::SceneBaker baker{world.EntityManager()};
    Scenes::SceneRuntime scenes;
    double elapsed = 0;
};

}  // namespace Velmora::Tests
