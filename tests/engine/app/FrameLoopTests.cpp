/*
 * Pins down the order of phases within a frame, the number of fixed steps a frame takes, the frame
 * length in headless runs and the parsing of command-line options. Probe systems, a probe
 * component and the fixture's callbacks append names to one shared journal as the loop calls them,
 * so a single vector comparison checks the whole order. The journal outlives the tests, which is
 * why SetUp empties it and a test clears it before a frame it wants to look at alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/ecs/SystemGroups.h"
#include "engine/ecs/SystemState.h"

namespace {

using namespace Velmora;
using Journal = std::vector<std::string>;
// Global because the world and the scene construct the probes by type, which leaves no place to
// hand them a reference.
Journal journal;

struct InitProbe : Ecs::ISystem {
    using UpdateInGroup = Ecs::InitializationSystemGroup;
    void OnUpdate(Ecs::SystemState&) { journal.push_back("world.init"); }
};
// Names no group, unlike the other two systems, and is expected to run after the after-update
// callbacks and before the late updates.
struct SimProbe : Ecs::ISystem {
    void OnUpdate(Ecs::SystemState&) { journal.push_back("world.sim"); }
};
struct PresentProbe : Ecs::ISystem {
    using UpdateInGroup = Ecs::PresentationSystemGroup;
    void OnUpdate(Ecs::SystemState&) { journal.push_back("world.present"); }
};

struct ScriptProbe : Scenes::Component {
    void OnFixedUpdate() override { journal.push_back("script.fixed"); }
    void OnUpdate() override { journal.push_back("script.update"); }
    void OnLateUpdate() override { journal.push_back("script.late"); }
    void OnDestroy() override { journal.push_back("script.destroy"); }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        world.AddSystem<InitProbe>();
        world.AddSystem<SimProbe>();
        world.AddSystem<PresentProbe>();
        Scenes::Scene& scene = scenes.CreateScene("Test");
        object = &scenes.CreateObject(scene, "Probe");
        object->AddComponent<ScriptProbe>();
        scenes.Activate(*object);
        loop.OnInput([](const Scenes::SceneTime&) { journal.push_back("input"); });
        loop.OnPhysicsStep([](const Scenes::SceneTime&) { journal.push_back("physics"); });
        loop.OnAfterUpdate([](const Scenes::SceneTime&) { journal.push_back("tasks"); });
        loop.OnRender([](const Scenes::SceneTime&) { journal.push_back("render"); });
    }

    Ecs::World world;
    Scenes::SceneRuntime scenes;
    // Built from the two members above, so it has to be declared after them.
    App::FrameLoop loop{world, scenes};
    Scenes::SceneObject* object = nullptr;
};

TEST_F(FrameOrder, RunsThePhasesInFrameOrder) {
    // A delta of exactly one fixed step makes physics and the script's fixed update run once; a
    // shorter first frame would leave both out of the journal.
    const float step = scenes.Time().FixedDeltaTime;
    loop.RunFrame(step);
    EXPECT_EQ(journal, (Journal{"input", "world.init", "physics", "script.fixed", "script.update", "tasks", "world.sim",
                                "script.late", "world.present", "render"}));
    journal.clear();
    scenes.Destroy(*object);
    loop.RunFrame(0);
    // Deferred destruction comes after rendering, at the very end of the frame.
    EXPECT_EQ(journal.back(), "script.destroy");
}

TEST_F(FrameOrder, FixedStepsFollowTheAccumulatedTimeWithACap) {
    const float step = scenes.Time().FixedDeltaTime;
    struct Case {
        float delta;
        int steps;
    };
    // Time carries over from row to row, so their order matters. Half a step gives no step and the
    // next half completes one. The frame worth 100 steps is held to 4, and the 0.9 after it gives
    // none, which shows that the surplus is dropped rather than caught up later.
    for (const Case& c : {Case{0.0f, 0}, Case{step * 0.5f, 0}, Case{step * 0.5f, 1}, Case{step * 3.0f, 3}, Case{step * 100.0f, 4},
                          Case{step * 0.9f, 0}}) {
        journal.clear();
        loop.RunFrame(c.delta);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "physics"), c.steps) << "delta " << c.delta;
    }
}

TEST(AppOptionsParse, AcceptsKnownOptionsAndNamesTheWrongOne) {
    const App::AppOptions options = App::AppOptions::Parse(
        {"--headless", "--frames", "300", "--scene", "Game", "--fps", "60", "--screenshot", "out/last.png", "--input-script", "picks.txt"});
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.InputScript, "picks.txt");
    EXPECT_EQ(options.Screenshot, "out/last.png");
    EXPECT_EQ(options.Frames, 300);
    EXPECT_EQ(options.Scene, "Game");
    EXPECT_EQ(options.TargetFps, 60);

    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // A row looks for either the option's name or the bad value itself: 12x and loud must be
    // quoted in the message, while the 0 given to --frames is reported by option.
    for (const Case& c : {Case{{"--frames"}, "--frames"}, Case{{"--frames", "0"}, "--frames"}, Case{{"--frames", "12x"}, "12x"},
                          Case{{"--fps", "-3"}, "--fps"}, Case{{"--log-level", "loud"}, "loud"}, Case{{"--fly"}, "--fly"},
                          Case{{"--screenshot"}, "--screenshot"}, Case{{"--screenshot", ""}, "--screenshot"},
                          Case{{"--scene", ""}, "--scene"}, Case{{"--prefs", ""}, "--prefs"},
                          Case{{"--input-script"}, "--input-script"}}) {
        try {
            App::AppOptions::Parse(c.args);
            ADD_FAILURE() << "accepted " << c.args.front();
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(AppOptionsParse, TakesASeedOverTheWholeUnsignedRangeAndNothingElse) {
    EXPECT_FALSE(App::AppOptions::Parse({"--headless"}).Seed.has_value()) << "without it the seeds stay fresh";
    EXPECT_EQ(App::AppOptions::Parse({"--seed", "0"}).Seed, 0u);
    EXPECT_EQ(App::AppOptions::Parse({"--seed", "4294967295"}).Seed, 4294967295u);
    // The first value lies just below the range and the second, 2^32, just above it; 7x checks
    // that trailing characters are not ignored.
    for (const std::string bad : {"-1", "4294967296", "7x", ""}) {
        try {
            App::AppOptions::Parse({"--seed", bad});
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--seed"), std::string::npos) << e.what();
        }
    }
}

// A headless frame lasts 1/rate of the rate asked for by then, so a script's change holds from the
// next frame; a pinned rate holds over any request.
TEST_F(FrameOrder, HeadlessFramesFollowTheApplicationsTargetRateFrameByFrame) {
    App::Application application;
    std::vector<float> deltas;
    // The delta is already fixed when rendering runs, so the request made in the first frame shows
    // from the second: 1/30, 1/60, 1/60.
    loop.OnRender([&](const Scenes::SceneTime& time) {
        deltas.push_back(time.DeltaTime);
        if (deltas.size() == 1) application.SetTargetFrameRate(60);
    });
    loop.Run(application, true, 3, nullptr);
    EXPECT_EQ(deltas, (std::vector<float>{1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 60.0f}));

    deltas.clear();
    // Clearing the deltas makes the callback ask for 60 again in the first pinned frame; both
    // frames still last 1/20, so the pin wins over old and new requests alike.
    application.PinTargetFrameRate(20);
    loop.Run(application, true, 2, nullptr);
    EXPECT_EQ(deltas, (std::vector<float>{1.0f / 20.0f, 1.0f / 20.0f}));
}

TEST(Application, TakesRequestsUnderAPinAndRefusesRatesBelowOne) {
    App::Application application;
    EXPECT_EQ(App::Application::Current(), &application);
    EXPECT_EQ(application.TargetFrameRate(), App::Application::DefaultTargetFrameRate);
    application.PinTargetFrameRate(45);
    // The request is kept although the pin hides it: 45 is reported until the pin is lifted, then
    // 30 without a second call.
    application.SetTargetFrameRate(30);
    EXPECT_EQ(application.TargetFrameRate(), 45);
    application.PinTargetFrameRate(std::nullopt);
    EXPECT_EQ(application.TargetFrameRate(), 30);
    EXPECT_THROW(application.SetTargetFrameRate(0), std::invalid_argument);
    EXPECT_THROW(application.PinTargetFrameRate(-5), std::invalid_argument);
    EXPECT_EQ(application.TargetFrameRate(), 30);
}

TEST(AppOptionsParse, LeavesTheFrameRateToTheGameUnlessGiven) {
    EXPECT_FALSE(App::AppOptions::Parse({"--headless"}).TargetFps.has_value());
    EXPECT_EQ(App::AppOptions::Parse({"--fps", "45"}).TargetFps, 45);
}

}  // namespace
