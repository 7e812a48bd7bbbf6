// The game's own frame rate: the fixer in a scene asks the application for 30 frames a second
// when it is created, whatever was asked before, unless a rate was pinned from the command line.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneRuntime.h"
#include "game/GameTypes.h"
#include "game/frontend/feedback/TargetFpsFixerController.h"
#include "tests/game/TempAssetRoot.h"

namespace Velmora::Tests {
namespace {

using Feedback::TargetFpsFixerController;

// Members are destroyed in reverse order, so the runtime and its scene go while the application
// and the asset tree still exist. The application is a member so that it already lives when a case
// loads the scene, which is when the fixer makes its request.
struct FixerScene {
    TempAssetRoot assets;
    App::Application application;
    Scenes::SceneRuntime runtime;

    FixerScene() {
        RegisterGameTypes();
        // Two objects carry the component, so one load tries to create two fixers; the first case
        // checks that the one on the first object is the instance.
        assets.Write("Scenes/Fixed.json", R"({ "name": "Fixed", "objects": [
            { "name": "TargetFpsFixerController", "components": [ { "type": "TargetFpsFixerController" } ] },
            { "name": "Second", "components": [ { "type": "TargetFpsFixerController" } ] } ] })");
        runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
    }
};

TEST(TargetFpsFixerController, SetsThirtyAtCreationOverWhatWasAskedBefore) {
    FixerScene scene;
    // A rate other than 30, so the check below can pass only if the load changed it.
    scene.application.SetTargetFrameRate(60);
    scene.runtime.LoadScene("Fixed");
    EXPECT_EQ(scene.application.TargetFrameRate(), TargetFpsFixerController::TargetFrameRate);
    EXPECT_EQ(TargetFpsFixerController::Instance()->Owner().Name(), "TargetFpsFixerController") << "one fixer lives";
}

TEST(TargetFpsFixerController, ARatePinnedFromTheCommandLineHoldsOverIt) {
    FixerScene scene;
    scene.application.PinTargetFrameRate(45);
    scene.runtime.LoadScene("Fixed");
    EXPECT_EQ(scene.application.TargetFrameRate(), 45);
    // Lifting the pin uncovers the stored request: 45 was in force during the load, yet the
    // fixer's 30 was recorded.
    scene.application.PinTargetFrameRate(std::nullopt);
    EXPECT_EQ(scene.application.TargetFrameRate(), 30) << "the game's request was kept under the pin";
}

TEST(TargetFpsFixerController, WithoutAnApplicationThereIsNothingToAsk) {
    TempAssetRoot assets;
    RegisterGameTypes();
    assets.Write("Scenes/Bare.json", R"({ "name": "Bare", "objects": [
        { "name": "Fixer", "components": [ { "type": "TargetFpsFixerController" } ] } ] })");
    Scenes::SceneRuntime runtime;
    runtime.SetSceneBuilder(Scenes::SceneLoader::Builder());
    // With an application alive the load would prove nothing here, so the case stops.
    ASSERT_EQ(App::Application::Current(), nullptr);
    EXPECT_NO_THROW(runtime.LoadScene("Bare"));
}

}  // namespace
}  // namespace Velmora::Tests
